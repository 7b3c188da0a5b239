#pragma once
// The instruction pictures of the print and preview windows, drawn in code.
#include <QPixmap>

namespace carvetra {

enum class Instruction { Stampa, Anteprima };

inline constexpr int kInstructionWidth = 400;
inline constexpr int kInstructionHeight = 190;

QPixmap instructionPicture(Instruction which);

}  // namespace carvetra
