/*
 * Runs one operation per name, with the name in work kept at the front of the queue until it is
 * done or ignored. Start begins the first accepted name, and each OnDone settles the front name
 * and begins the next.
 */
#include "ftp/engine/session/ftp_file_list_job.h"

#include "ftp/engine/session/ftp_manager.h"

namespace keswin::ftp {

CFTPFileListJob::CFTPFileListJob(CFTPManager& manager, std::vector<std::string> names, bool single)
    : CFTPJob(manager), names_(names.begin(), names.end()), single_(single) {}

bool CFTPFileListJob::Start() {
    total_ = static_cast<int>(names_.size());
    index_ = 1;
    return NextItem();
}

bool CFTPFileListJob::NextItem() {
    while (!names_.empty()) {
        if (AcceptItem(names_.front())) {
            ProcessItem(names_.front());
            return true;
        }
        names_.pop_front();
        ++index_;
    }
    return false;
}

int CFTPFileListJob::OnItemFailed(const std::string&) {
    return kAnswerAbort;
}

CFTPJob::Next CFTPFileListJob::OnDone(int result) {
    // Abort empties the queue, so an operation that ends afterwards finishes the job without
    // touching front().
    if (names_.empty()) return Next::Finish();
    if (result == 1) {
        const int answer = single_ ? kAnswerAbort : OnItemFailed(names_.front());
        if (answer == kAnswerAbort) {
            names_.clear();
            return Next::Finish();
        }
        // Retry pops nothing: NextItem offers the same name to AcceptItem again and restarts it.
        if (answer == kAnswerIgnore) {
            names_.pop_front();
            ++index_;
        }
    } else if (result == 0) {
        OnItemDone(names_.front());
        names_.pop_front();
        ++index_;
    }
    return NextItem() ? Next::Same() : Next::Finish();
}

}  // namespace keswin::ftp
