/*
 * Declares the guide dialog, whose label and text area showTopic refills for each topic.
 */
#pragma once
#include <QDialog>

#include "app/guide.h"

class QLabel;
class QPlainTextEdit;

namespace carvetra {

class TfrmGuida : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmGuida(QWidget* parent = nullptr);
  void showTopic(GuideTopic topic);

 private:
  QLabel* lblTitolo_;
  QPlainTextEdit* txtGuida_;
};

}  // namespace carvetra
