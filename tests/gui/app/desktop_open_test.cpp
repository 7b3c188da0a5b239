// Handing files and addresses to the desktop: what the desktop cannot open is said to the
// user and its cause logged. The desktop here is a stand-in opener whose exit status the
// test chooses, first in PATH.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/log/log.h"
#include "gui/editors/frmallegacartella.h"
#include "gui/editors/frmveicoli.h"
#include "support/gui_fixture.h"

namespace carvetra {
namespace {

const char* const kFileNotOpened =
    "Attenzione: non è stato possibile aprire il file %1.\r\n\r\n"
    "Verificare che sul computer sia installato un programma in grado di aprirlo.";
const char* const kLinkNotOpened = "Attenzione: non è stato possibile aprire il collegamento %1.";

class DesktopOpenTest : public test::GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    platformHooks().open = nullptr;  // the desktop itself, not the recording
    path_ = qgetenv("PATH");
    test::writeBytes(desktop.file("xdg-open"),
                     "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/opened\"\n"
                     "exit \"$(cat \"$(dirname \"$0\")/status\")\"\n");
    QFile::setPermissions(QString::fromStdString(desktop.file("xdg-open")),
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::WriteOwner);
    qputenv("PATH", QByteArray::fromStdString(desktop.path()) + ":" + path_);
  }
  void TearDown() override {
    qputenv("PATH", path_);
    GuiFixture::TearDown();
  }
  // The opener exits with this status: 0 opened, 3 no program for it, 4 it failed.
  void desktopAnswers(int status) { test::writeBytes(desktop.file("status"), std::to_string(status)); }
  std::string openedByDesktop() { return test::readBytes(desktop.file("opened")); }
  std::string log() { return test::readBytes(dir.file(std::string(kLogFile))); }

  QByteArray path_;
  test::TempDir desktop;
};

TEST_F(DesktopOpenTest, WhatTheDesktopCannotOpenIsSaidAndLogged) {
  test::writeBytes(dir.file("verbale.pdf"), "scan");
  const QString file = QString::fromStdString(dir.file("verbale.pdf"));
  struct Case {
    QString command;
    int status;
    QString message;  // empty: opened without a word
    const char* logged;
  } cases[] = {
      {'"' + file + '"', 0, "", ""},
      {'"' + file + '"', 3, QString::fromUtf8(kFileNotOpened).arg(file), "Apri file"},
      {"\"mailto:ufficio@example.it\"", 4, QString::fromUtf8(kLinkNotOpened).arg("mailto:ufficio@example.it"),
       "Apri collegamento"},
      {"https://www.example.org", 0, "", ""},
      {"https://www.example.org", 3, QString::fromUtf8(kLinkNotOpened).arg("https://www.example.org"),
       "Apri collegamento"},
  };
  for (const Case& c : cases) {
    desktopAnswers(c.status);
    messages.clear();
    openWithShell(c.command);
    if (c.message.isEmpty()) {
      QTest::qWait(300);
      EXPECT_TRUE(messages.empty()) << c.command.toStdString();
      continue;
    }
    // The opener reports by its exit status, a moment later.
    for (int i = 0; i < 100 && messages.empty(); ++i) QTest::qWait(50);
    ASSERT_EQ(messages.size(), 1u) << c.command.toStdString();
    EXPECT_EQ(messages[0].kind, MsgKind::Warning);
    EXPECT_EQ(messages[0].text, c.message);
    EXPECT_EQ(messages[0].buttons, QMessageBox::Ok);
    EXPECT_NE(log().find(c.logged), std::string::npos) << c.command.toStdString();
  }
  // The desktop had each target, the file as an address of its own.
  EXPECT_EQ(openedByDesktop(), "file://" + dir.file("verbale.pdf") + "\nfile://" + dir.file("verbale.pdf") +
                                   "\nmailto:ufficio@example.it\nhttps://www.example.org\nhttps://www.example.org\n");
}

TEST_F(DesktopOpenTest, AnAttachmentMissingFromItsFolderIsSaidAtOnce) {
  desktopAnswers(0);
  TfrmVeicoli editor;
  TfrmAllegaCartella window(&editor);
  window.show();
  auto* name = child<QLineEdit>(&window, "txtFile01");
  name->setText("perso.pdf");
  QTest::mouseClick(child<QPushButton>(&window, "btnApri01"), Qt::LeftButton);
  ASSERT_EQ(messages.size(), 1u);
  const QString path = QString::fromStdString(dir.file("Documenti_Allegati/perso.pdf"));
  EXPECT_EQ(messages[0].text, QString::fromUtf8(kFileNotOpened).arg(path));
  EXPECT_NE(log().find("Apri file"), std::string::npos);
  EXPECT_NE(log().find("perso.pdf"), std::string::npos);
  EXPECT_EQ(openedByDesktop(), "");  // the desktop was not bothered with it
}

}  // namespace
}  // namespace carvetra
