#include "ftp/engine/ftp_commands.h"

#include <utility>

#include "ftp/engine/engine_texts.h"
#include "ftp/engine/ftp_engine.h"
#include "ftp/engine/reply_text.h"

namespace keswin::ftp {

namespace {

constexpr int kCodeReady = 220;
constexpr int kCodeLoggedOn = 230;
constexpr int kCodeNeedPassword = 331;
constexpr int kCodeNeedAccount = 332;
constexpr int kCodeTransferComplete = 226;
constexpr int kCodePendingRename = 350;
constexpr int kCodeOpening = 150;

bool IsPositiveFinal(int code) {
    return code >= 200 && code < 300;
}

}  // namespace

ReplyResult CFTPCommand::Classify(int code) {
    if (code < 200) return REPLY_WAIT;
    if (code < 300) return REPLY_NEXT;
    return REPLY_FAILED;
}

ExecuteResult CFTPCommand::Send(const std::string& command, const std::string& argument) {
    if (engine_.SendFTPCommand(command, argument) != 0) return ExecuteResult::Failed;
    return ExecuteResult::Sent;
}

ReplyResult CFTPDataCommand::OnReply(const FtpReply& reply) {
    ReplyResult result = Classify(reply.code);
    if (result == REPLY_NEXT && engine_.data_->Exists()) return REPLY_WAIT_DATA;
    return result;
}

ExecuteResult CFTPDataCommand::PreparePort() {
    if (port_sent_) return ExecuteResult::Sent;
    port_sent_ = true;
    // The data connection is prepared only now, when this command reaches the head: an earlier
    // transfer has finished with it by then.
    if (int error = engine_.data_->PrepareTransfer(plan_); error != 0) {
        engine_.PostFileError(error);
        return ExecuteResult::Failed;
    }
    engine_.listing_to_output_ = plan_.to_output;
    if (plan_.kind == kDataListing && !plan_.to_output) {
        // A listing of the folder already current comes without a folder reply: its counts start
        // here, not after the previous listing's.
        engine_.RestartListingCounts();
        engine_.events_.ListingStarted();
    }
    engine_.PushFront(std::make_unique<CPortCommand>(engine_));
    return ExecuteResult::Pushed;
}

int CWelcomeCommand::StatusTextId() const {
    return kTextWaitingWelcome;
}

ReplyResult CWelcomeCommand::OnReply(const FtpReply& reply) {
    if (reply.code == kCodeReady) {
        engine_.host_type_.DetectHostType(reply.FirstLine());
        engine_.PushFront(std::make_unique<CUserCommand>(engine_, engine_.user_));
        return REPLY_NEXT;
    }
    return Classify(reply.code);
}

int CUserCommand::StatusTextId() const {
    return kTextSentUser;
}

ReplyResult CUserCommand::OnReply(const FtpReply& reply) {
    if (reply.code == kCodeLoggedOn) return REPLY_NEXT;
    if (reply.code == kCodeNeedPassword) {
        std::string password = engine_.password_;
        if (password.empty()) password = std::exchange(engine_.user_answer_, {});
        if (password.empty()) return REPLY_NEED_INPUT;
        engine_.PushFront(std::make_unique<CPassCommand>(engine_, password));
        return REPLY_NEXT;
    }
    return Classify(reply.code);
}

int CPassCommand::StatusTextId() const {
    return kTextSentPassword;
}

ReplyResult CPassCommand::OnReply(const FtpReply& reply) {
    if (reply.code == kCodeLoggedOn) return REPLY_NEXT;
    if (reply.code == kCodeNeedAccount) {
        std::string account = engine_.account_;
        if (account.empty()) account = std::exchange(engine_.user_answer_, {});
        if (account.empty()) return REPLY_NEED_INPUT;
        engine_.PushFront(std::make_unique<CAcctCommand>(engine_, account));
        return REPLY_NEXT;
    }
    return Classify(reply.code);
}

int CAcctCommand::StatusTextId() const {
    return kTextSentAccount;
}

ReplyResult CAcctCommand::OnReply(const FtpReply& reply) {
    if (reply.code == kCodeLoggedOn) return REPLY_NEXT;
    return Classify(reply.code);
}

int CSystCommand::StatusTextId() const {
    return kTextDetermining;
}

ReplyResult CSystCommand::OnReply(const FtpReply& reply) {
    if (reply.code < 200) return REPLY_WAIT;
    if (IsPositiveFinal(reply.code)) engine_.host_type_.DetectHostType(reply.FirstLine());
    return REPLY_NEXT;
}

int CPwdCommand::StatusTextId() const {
    return kTextGettingDir;
}

ExecuteResult CPwdCommand::Execute() {
    return Send(argument_ == "X" || engine_.use_x_commands_ ? "XPWD" : "PWD");
}

ReplyResult CPwdCommand::OnReply(const FtpReply& reply) {
    if (reply.code < 200 || reply.code == kCodeTransferComplete) return REPLY_WAIT;
    if (reply.code >= 300) {
        if (argument_ != "X") {
            engine_.PushFront(std::make_unique<CPwdCommand>(engine_, "X"));
            return REPLY_NEXT;
        }
        return REPLY_FAILED;
    }
    if (argument_ == "X") engine_.use_x_commands_ = true;
    if (engine_.host_type_.Kind() == kParserUnknown) {
        if (auto kind = GuessKindFrom257(reply.FirstLine())) {
            for (int index = 0; index < static_cast<int>(kHostTypes.size()); ++index) {
                if (kHostTypes[static_cast<std::size_t>(index)].parser_kind == *kind) {
                    engine_.host_type_.SetHostType(index);
                    break;
                }
            }
        }
    }
    if (auto folder = FolderOf257(reply.FirstLine(), engine_.host_type_.Kind()))
        engine_.SetCurrentFolder(folder->path, folder->name);
    return REPLY_NEXT;
}

int CCwdCommand::StatusTextId() const {
    return kTextChangingDir;
}

ExecuteResult CCwdCommand::Execute() {
    const bool x = engine_.use_x_commands_;
    if (argument_ == "..") return Send(x ? "XCUP" : "CDUP");
    return Send(x ? "XCWD " : "CWD ", argument_);
}

ReplyResult CCwdCommand::OnReply(const FtpReply& reply) {
    if (reply.code < 300) return Classify(reply.code);
    if (forgive_failure_ && engine_.current_folder_.empty()) return REPLY_NEXT;
    return REPLY_FAILED;
}

int CMkdCommand::StatusTextId() const {
    return kTextMakingDir;
}

ExecuteResult CMkdCommand::Execute() {
    std::string name = argument_;
    if (engine_.host_type_.Kind() == kParserVms) name = VmsFolderName(name, engine_.current_folder_);
    return Send(engine_.use_x_commands_ ? "XMKD " : "MKD ", name);
}

int CRmdCommand::StatusTextId() const {
    return kTextRemovingDir;
}

ExecuteResult CRmdCommand::Execute() {
    if (engine_.host_type_.Kind() == kParserMvs) return Send("DELE ", argument_);
    return Send(engine_.use_x_commands_ ? "XRMD " : "RMD ", argument_);
}

int CDeleCommand::StatusTextId() const {
    return kTextDeleting;
}

int CRnfrCommand::StatusTextId() const {
    return kTextRenaming;
}

ReplyResult CRnfrCommand::OnReply(const FtpReply& reply) {
    if (reply.code == kCodePendingRename) return REPLY_NEXT;
    return Classify(reply.code);
}

int CRntoCommand::StatusTextId() const {
    return kTextRenamingTo;
}

int CTypeCommand::StatusTextId() const {
    return kTextSettingMode;
}

ExecuteResult CTypeCommand::Execute() {
    const int type = !argument_.empty() && argument_[0] == 'A' ? 1 : 2;
    if (engine_.current_type_ == type) return ExecuteResult::Skipped;
    return Send("TYPE ", argument_);
}

ReplyResult CTypeCommand::OnReply(const FtpReply& reply) {
    ReplyResult result = Classify(reply.code);
    if (result == REPLY_NEXT) engine_.current_type_ = !argument_.empty() && argument_[0] == 'A' ? 1 : 2;
    return result;
}

int CRawCommand::StatusTextId() const {
    return kTextSendingCommand;
}

int CPortCommand::StatusTextId() const {
    return kTextOpeningData;
}

ExecuteResult CPortCommand::Execute() {
    if (int error = engine_.data_->SendPort(); error != 0) {
        engine_.data_->Close();
        engine_.PostSocketError(error);
        return ExecuteResult::Failed;
    }
    return ExecuteResult::Sent;
}

ReplyResult CPortCommand::OnReply(const FtpReply& reply) {
    if (reply.code < 300) return Classify(reply.code);
    engine_.data_->Close();
    return REPLY_FAILED;
}

int CListCommand::StatusTextId() const {
    return kTextGettingList;
}

ExecuteResult CListCommand::Execute() {
    if (auto r = PreparePort(); r != ExecuteResult::Sent) return r;
    const int kind = engine_.host_type_.Kind();
    std::string line = kind == kParserUnknown || kind == kParserVms ? "NLST" : "LIST";
    engine_.parser_ = std::make_unique<ListingParser>(kind);
    if (!argument_.empty()) return Send(line + " ", argument_);
    if (!file_pattern_.empty()) return Send(line + " ", file_pattern_);
    return Send(line);
}

int CRetrCommand::StatusTextId() const {
    return kTextReceiving;
}

ExecuteResult CRetrCommand::Execute() {
    if (auto r = PreparePort(); r != ExecuteResult::Sent) return r;
    return Send("RETR ", argument_);
}

ReplyResult CRetrCommand::OnReply(const FtpReply& reply) {
    if (reply.code == kCodeOpening) {
        engine_.data_->SetExpectedSize(AnnouncedByteCount(reply.FirstLine()));
        // Only the host's own count of a binary transfer can tell that a download ended short.
        if (engine_.current_type_ == 2)
            if (auto exact = ExplicitByteCount(reply.FirstLine())) engine_.data_->SetExactSize(*exact);
    }
    ReplyResult result = CFTPDataCommand::OnReply(reply);
    if (result == REPLY_NEXT && plan_.kind == kDataReceive) {
        if (engine_.data_->DeleteShortDownload()) {
            note_ = "The file arrived incomplete and was deleted.\r\n";
            return REPLY_FAILED;
        }
        if (int error = engine_.data_->CreateEmptyDownload(); error != 0) {
            engine_.PostFileError(error);
            return REPLY_HALT;
        }
        engine_.data_->ConfirmDownload();
    } else if (reply.code >= 400 && plan_.kind == kDataReceive) {
        engine_.data_->DiscardUnconfirmedDownload();
    }
    return result;
}

int CStorCommand::StatusTextId() const {
    return kTextSending;
}

ExecuteResult CStorCommand::Execute() {
    if (auto r = PreparePort(); r != ExecuteResult::Sent) return r;
    return Send("STOR ", argument_);
}

ReplyResult CStorCommand::OnReply(const FtpReply& reply) {
    if (reply.code >= 100 && reply.code < 200) engine_.data_->AllowSend();
    return CFTPDataCommand::OnReply(reply);
}

int CRawDataCommand::StatusTextId() const {
    return kTextGettingDir;
}

ExecuteResult CRawDataCommand::Execute() {
    if (auto r = PreparePort(); r != ExecuteResult::Sent) return r;
    return Send(argument_);
}

}  // namespace keswin::ftp
