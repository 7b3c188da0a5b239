#pragma once
// The instruction pictures of the print and preview windows: a picture and what to do.
#include <QPixmap>

namespace carvetra {

enum class Instruction { Stampa, Anteprima };

inline constexpr int kInstructionWidth = 400;
inline constexpr int kInstructionHeight = 190;

QPixmap instructionPicture(Instruction which);

}  // namespace carvetra
