#include "gui/app/startup.h"

#include <ctime>

#include "core/archive/archive_file.h"
#include "core/archive/record.h"
#include "core/io/file.h"
#include "core/settings/settings_keys.h"
#include "gui/app/frmavvio.h"
#include "gui/app/frmcambiapassword.h"
#include "gui/app/frmmenucertificati.h"
#include "gui/app/frmpassword.h"
#include "gui/editors/frmcertificati.h"
#include "gui/editors/frmdeleghe.h"
#include "gui/editors/frmveicoli.h"
#include "gui/ui/platform.h"
#include "gui/ui/windows.h"

namespace carvetra {

template <class T>
void ProgramWindows::enroll() {
  registerWindow(T::kObjectName, [this] {
    made_.emplace_back(new T);
    return made_.back().get();
  });
}

ProgramWindows::ProgramWindows() {
  made_.emplace_back(new TfrmPassword);
  enroll<TfrmAvvio>();
  enroll<TfrmCambiaPassword>();
  enroll<TfrmMenuCertificati>();
  enroll<TfrmCertificati>();
  enroll<TfrmDeleghe>();
  enroll<TfrmVeicoli>();
  // The lists of unsigned delegations and of owners to recontact read their archives,
  // and so create them empty, from the moment the program starts: a new installation
  // has both files before its first card. A failure here is no failure of the start;
  // the first action on the archive reports it.
  countCards(dataPath(kDelegheFile), delegaLayout().size());
  countCards(dataPath(kVeicoliFile), veicoloLayout().size());
  // What a program killed while it replaced a file left behind: a temporary file of
  // its own that nobody has touched for a day is nobody's work any more.
  const std::time_t dayAgo = std::time(nullptr) - 24 * 60 * 60;
  io::removeStaleTemporaries(dataPath(std::string_view(".")), dayAgo);
  io::removeStaleTemporaries(dataPath(kAttachmentFolder), dayAgo);
}

ProgramWindows::~ProgramWindows() {
  // Nothing is made any more while the windows go.
  clearWindowMakers();
  made_.clear();
}

}  // namespace carvetra
