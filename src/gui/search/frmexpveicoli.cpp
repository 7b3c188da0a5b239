/*
 * Builds the export window for expVeicoli with its guide topic.
 */
#include "gui/search/frmexpveicoli.h"

namespace carvetra {

TfrmExpVeicoli::TfrmExpVeicoli(QWidget* parent) : ExportWindow(expVeicoli(), GuideTopic::EsportaVeicoli, parent) {}

}  // namespace carvetra
