#include "core/archive/card_save.h"

#include <cerrno>

namespace carvetra {

bool sameCard(const Record& a, const Record& b) {
  const RecordLayout& layout = a.layout();
  if (&layout != &b.layout()) return false;
  for (int f = 0; f < layout.fieldCount(); ++f)
    if (a.raw(f) != b.raw(f)) return false;
  return true;
}

namespace {

class CardSave {
 public:
  CardSave(const Record& card, const SaveCheck& check) : card_(card), check_(check) {}

  SaveOutcome run(const std::string& path, std::optional<std::int64_t> index, const Record* loaded) {
    if (!file_.open(path, card_.layout().size())) return failed();
    // The check needs the append lock for an update too: the cards it reads must not
    // change before this one is written.
    if (check_ && !file_.lockAppends()) return failed();
    const std::int64_t count = file_.count();
    if (count < 0) return failed();
    if (index && *index > count) {
      errno = EINVAL;
      return failed("no card " + std::to_string(*index + 1) + " in " + path);
    }
    const SaveOutcome outcome = index && *index < count ? update(*index, count, loaded) : append();
    if (outcome.kind != SaveOutcome::Failed && !file_.close()) return failed();
    return outcome;
  }

  const std::string& error() const { return error_; }

 private:
  SaveOutcome update(std::int64_t index, std::int64_t count, const Record* loaded) {
    if (!file_.lockCard(index, LockKind::Exclusive)) return failed();
    if (loaded) {
      Record stored(card_.layout());
      if (!file_.seek(index) || !file_.read(stored.data())) return failed();
      if (!sameCard(stored, *loaded)) return {SaveOutcome::Changed};
    }
    if (const auto verdict = checked(count)) return *verdict;
    if (!file_.seek(index) || !file_.write(card_.data())) return failed();
    return {SaveOutcome::Saved, index};
  }

  SaveOutcome append() {
    // Under the append lock the count is final: a check sees every card there is. (A
    // second lock of the same byte by the same open file is no second lock.)
    if (!file_.lockAppends()) return failed();
    const std::int64_t count = file_.count();
    if (count < 0) return failed();
    if (const auto verdict = checked(count)) return *verdict;
    const std::int64_t index = file_.appendHoldingLock(card_.data());
    if (index < 0) return failed();
    return {SaveOutcome::Saved, index};
  }

  // Nothing when the check lets the card through.
  std::optional<SaveOutcome> checked(std::int64_t count) {
    if (!check_) return std::nullopt;
    switch (check_(file_, count)) {
      case CheckVerdict::Pass: return std::nullopt;
      case CheckVerdict::Refuse: return SaveOutcome{SaveOutcome::Refused};
      case CheckVerdict::Fail: return failed();
    }
    return failed();
  }

  SaveOutcome failed(std::string cause = {}) {
    error_ = cause.empty() ? file_.error() : std::move(cause);
    return {SaveOutcome::Failed};
  }

  const Record& card_;
  const SaveCheck& check_;
  ArchiveFile file_;
  std::string error_;
};

}  // namespace

SaveOutcome saveCard(const std::string& path, const Record& card, std::optional<std::int64_t> index,
                     const Record* loaded, const SaveCheck& check, std::string* error) {
  CardSave save(card, check);
  const SaveOutcome outcome = save.run(path, index, loaded);
  if (outcome.kind == SaveOutcome::Failed && error) *error = save.error();
  return outcome;
}

}  // namespace carvetra
