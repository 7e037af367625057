#pragma once

#include <memory>
#include <string>

#include "ftp/engine/ftp_data_socket.h"
#include "ftp/engine/ftp_reply.h"

namespace keswin::ftp {

class CFTPEngine;

/// What a command's reply handler tells the engine.
enum ReplyResult : int {
    REPLY_WAIT = 0,
    REPLY_NEXT = 1,
    REPLY_FAILED = 2,
    REPLY_HALT = 3,
    REPLY_WAIT_DATA = 4,
    REPLY_NEED_INPUT = 5,
    REPLY_ABORTED = 6,
};

/// What sending the head command did.
enum class ExecuteResult {
    Sent,     ///< the line went out; wait for its reply
    Pushed,   ///< another command now stands at the head (PORT before a data command)
    Skipped,  ///< nothing to send (TYPE already in force); the command is done
    Failed,   ///< the engine has reported an error and cleared the queue
};

/// One FTP command in the engine's queue: its status text, what it sends and how it reads its
/// replies. The engine owns the queue; commands reach back into it only to push a follow-up command
/// at the head.
class CFTPCommand {
public:
    CFTPCommand(CFTPEngine& engine, std::string argument) : engine_(engine), argument_(std::move(argument)) {}
    virtual ~CFTPCommand() = default;

    virtual int StatusTextId() const = 0;
    virtual bool UsesDataConnection() const { return false; }
    virtual ExecuteResult Execute() { return ExecuteResult::Sent; }
    virtual ReplyResult OnReply(const FtpReply& reply) { return Classify(reply.code); }
    /// A text added below the reply when the command fails for a reason of its own.
    virtual std::string FailureNote() const { return {}; }

    const std::string& Argument() const { return argument_; }

protected:
    static ReplyResult Classify(int code);
    ExecuteResult Send(const std::string& command, const std::string& argument = {});

    CFTPEngine& engine_;
    std::string argument_;
};

/// Base of the commands that use the data connection: prepares it and sends PORT first, and holds a
/// positive final reply until the data connection has closed.
class CFTPDataCommand : public CFTPCommand {
public:
    CFTPDataCommand(CFTPEngine& engine, std::string argument, DataPlan plan)
        : CFTPCommand(engine, std::move(argument)), plan_(std::move(plan)) {}
    bool UsesDataConnection() const override { return true; }
    ReplyResult OnReply(const FtpReply& reply) override;

protected:
    /// Sent when PORT has been; otherwise prepares the data connection and pushes PORT.
    ExecuteResult PreparePort();

    DataPlan plan_;
    bool port_sent_ = false;
};

class CWelcomeCommand final : public CFTPCommand {
public:
    explicit CWelcomeCommand(CFTPEngine& engine) : CFTPCommand(engine, {}) {}
    int StatusTextId() const override;
    ReplyResult OnReply(const FtpReply& reply) override;
};

class CUserCommand final : public CFTPCommand {
public:
    using CFTPCommand::CFTPCommand;
    int StatusTextId() const override;
    ExecuteResult Execute() override { return Send("USER ", argument_); }
    ReplyResult OnReply(const FtpReply& reply) override;
};

class CPassCommand final : public CFTPCommand {
public:
    using CFTPCommand::CFTPCommand;
    int StatusTextId() const override;
    ExecuteResult Execute() override { return Send("PASS ", argument_); }
    ReplyResult OnReply(const FtpReply& reply) override;
};

class CAcctCommand final : public CFTPCommand {
public:
    using CFTPCommand::CFTPCommand;
    int StatusTextId() const override;
    ExecuteResult Execute() override { return Send("ACCT ", argument_); }
    ReplyResult OnReply(const FtpReply& reply) override;
};

class CSystCommand final : public CFTPCommand {
public:
    explicit CSystCommand(CFTPEngine& engine) : CFTPCommand(engine, {}) {}
    int StatusTextId() const override;
    ExecuteResult Execute() override { return Send("SYST"); }
    ReplyResult OnReply(const FtpReply& reply) override;
};

class CPwdCommand final : public CFTPCommand {
public:
    using CFTPCommand::CFTPCommand;
    int StatusTextId() const override;
    ExecuteResult Execute() override;
    ReplyResult OnReply(const FtpReply& reply) override;
};

class CCwdCommand final : public CFTPCommand {
public:
    /// `forgive_failure`: the change to the profile's start folder, whose failure leaves the session
    /// in the host's own start folder.
    CCwdCommand(CFTPEngine& engine, std::string folder, bool forgive_failure)
        : CFTPCommand(engine, std::move(folder)), forgive_failure_(forgive_failure) {}
    int StatusTextId() const override;
    ExecuteResult Execute() override;
    ReplyResult OnReply(const FtpReply& reply) override;

private:
    bool forgive_failure_;
};

class CMkdCommand final : public CFTPCommand {
public:
    using CFTPCommand::CFTPCommand;
    int StatusTextId() const override;
    ExecuteResult Execute() override;
};

class CRmdCommand final : public CFTPCommand {
public:
    using CFTPCommand::CFTPCommand;
    int StatusTextId() const override;
    ExecuteResult Execute() override;
};

class CDeleCommand final : public CFTPCommand {
public:
    using CFTPCommand::CFTPCommand;
    int StatusTextId() const override;
    ExecuteResult Execute() override { return Send("DELE ", argument_); }
};

class CRnfrCommand final : public CFTPCommand {
public:
    using CFTPCommand::CFTPCommand;
    int StatusTextId() const override;
    ExecuteResult Execute() override { return Send("RNFR ", argument_); }
    ReplyResult OnReply(const FtpReply& reply) override;
};

class CRntoCommand final : public CFTPCommand {
public:
    using CFTPCommand::CFTPCommand;
    int StatusTextId() const override;
    ExecuteResult Execute() override { return Send("RNTO ", argument_); }
};

class CTypeCommand final : public CFTPCommand {
public:
    using CFTPCommand::CFTPCommand;
    int StatusTextId() const override;
    /// Skips itself when the type is already in force by the time it reaches the head.
    ExecuteResult Execute() override;
    ReplyResult OnReply(const FtpReply& reply) override;
};

class CRawCommand final : public CFTPCommand {
public:
    using CFTPCommand::CFTPCommand;
    int StatusTextId() const override;
    ExecuteResult Execute() override { return Send(argument_); }
};

class CPortCommand final : public CFTPCommand {
public:
    explicit CPortCommand(CFTPEngine& engine) : CFTPCommand(engine, {}) {}
    int StatusTextId() const override;
    ExecuteResult Execute() override;
    ReplyResult OnReply(const FtpReply& reply) override;
};

class CListCommand final : public CFTPDataCommand {
public:
    CListCommand(CFTPEngine& engine, std::string pattern, std::string file_pattern)
        : CFTPDataCommand(engine, std::move(pattern), DataPlan{}), file_pattern_(std::move(file_pattern)) {}
    int StatusTextId() const override;
    ExecuteResult Execute() override;

private:
    std::string file_pattern_;
};

class CRetrCommand final : public CFTPDataCommand {
public:
    using CFTPDataCommand::CFTPDataCommand;
    int StatusTextId() const override;
    ExecuteResult Execute() override;
    ReplyResult OnReply(const FtpReply& reply) override;
    std::string FailureNote() const override { return note_; }

private:
    std::string note_;
};

class CStorCommand final : public CFTPDataCommand {
public:
    using CFTPDataCommand::CFTPDataCommand;
    int StatusTextId() const override;
    ExecuteResult Execute() override;
    ReplyResult OnReply(const FtpReply& reply) override;
};

class CRawDataCommand final : public CFTPDataCommand {
public:
    using CFTPDataCommand::CFTPDataCommand;
    int StatusTextId() const override;
    ExecuteResult Execute() override;
};

}  // namespace keswin::ftp
