#include "gui/editors/copy_progress.h"

#include <QProgressBar>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <thread>

#include "gui/ui/window_frame.h"

namespace carvetra {

CopyEnd copyWithProgress(QWidget* parent, const std::string& source, const std::string& target, std::string* cause) {
  FramedDialog window(460, 150, QColor(0xD3, 0xD3, 0xD3), Qt::white, parent);
  window.setObjectName("frmCopiaAllegato");
  window.setWindowTitle(QStringLiteral(" Copia del file allegato"));
  textLabel(QStringLiteral("Copia del file nella cartella dei documenti allegati in corso..."),
            fontOf(QStringLiteral("Verdana"), 10), Qt::black, &window)
      ->setGeometry(16, 14, 428, 20);
  auto* bar = new QProgressBar(&window);
  bar->setObjectName("prgCopia");
  bar->setGeometry(16, 44, 428, 26);
  bar->setRange(0, 1000);
  bar->setValue(0);
  auto* btnAnnulla = pushButton("btnAnnulla", QStringLiteral("Annulla"), &window);
  btnAnnulla->setGeometry(314, 96, 130, 36);

  std::atomic<bool> stop{false};
  std::atomic<int> permille{0};
  QObject::connect(btnAnnulla, &QPushButton::clicked, &window, [&] {
    stop = true;
    btnAnnulla->setEnabled(false);
  });
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, &window, [&] { bar->setValue(permille.load()); });
  tick.start(100);

  CopyEnd end = CopyEnd::Failed;
  std::string why;
  std::thread copier([&] {
    end = copyAttachment(
        source, target,
        [&](std::int64_t done, std::int64_t total) {
          if (total > 0) permille = static_cast<int>(std::min<std::int64_t>(done, total) * 1000 / total);
          return !stop.load();
        },
        &why);
    QMetaObject::invokeMethod(
        &window, [&window] { window.accept(); }, Qt::QueuedConnection);
  });
  // The window closes when the copy is over; closed any other way (Esc, its title bar,
  // the end of the program), it stops the copy, which is then waited for: a moment, as
  // the copy stops between two blocks and only removes its temporary file.
  window.exec();
  stop = true;
  copier.join();
  if (cause) *cause = why;
  return end;
}

}  // namespace carvetra
