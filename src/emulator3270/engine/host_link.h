#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace keswin::tn3270 {

class C3270Engine;

/// How the communication method carries 3270 records.
enum class LinkMode { None = 0, Tn3270e = 1, Tn3270 = 2, Sna = 3 };

/// The TN3270E functions agreed with the server.
struct LinkFunctions {
    bool bind_image = true;
    bool data_stream_ctl = true;
    bool responses = true;
    bool scs_ctl_codes = true;
    bool sysreq = true;
};

/// What the host link needs of the session: the connection's two send operations (both with
/// end of record) and the choice between the 3270 engine and the line-mode engine.
class C3270LinkOwner {
public:
    virtual ~C3270LinkOwner() = default;
    virtual bool SendRecord(std::span<const std::uint8_t> data) = 0;
    virtual bool SendRecordWithHeader(std::span<const std::uint8_t> header,
                                      std::span<const std::uint8_t> data) = 0;
    virtual bool IsLineModeActive() = 0;
    virtual void SelectEngine(bool line_mode) = 0;
    /// NVT data for the line-mode engine.
    virtual void LineModeReceive(std::span<const std::uint8_t> data) = 0;
};

/// TN3270E header data types and SNA record types.
namespace data_type {
inline constexpr std::uint8_t k3270Data = 0;
inline constexpr std::uint8_t kScsData = 1;
inline constexpr std::uint8_t kResponse = 2;
inline constexpr std::uint8_t kBindImage = 3;
inline constexpr std::uint8_t kUnbind = 4;
inline constexpr std::uint8_t kNvtData = 5;
inline constexpr std::uint8_t kRequest = 6;
inline constexpr std::uint8_t kSscpLuData = 7;
inline constexpr std::uint8_t kPrintEoj = 8;
inline constexpr std::uint8_t kSna3270Data = 9;
}  // namespace data_type

inline constexpr std::size_t kTn3270eHeader = 5;
inline constexpr std::size_t kSnaHeader = 11;

/// Frames 3270 records for the link in use: it cuts the received byte stream into
/// TN3270E records (5-byte header), plain TN3270 records or SNA records (11-byte header),
/// hands each to the 3270 engine or the line-mode engine, answers TN3270E and SNA
/// responses, and frames the engine's replies. The session's terminal host object owns it
/// and feeds it the connection's data.
class C3270HostLink {
public:
    C3270HostLink(C3270Engine& engine, C3270LinkOwner& owner);

    /// The link record reported by the communication method.
    void SetLinkRecord(LinkMode mode, const LinkFunctions& functions);
    LinkMode Mode() const { return mode_; }

    /// Host bytes; answers 0 when they cannot be taken, and in SNA mode 1 when the last
    /// record of the chunk succeeded.
    int ReceiveData(std::span<const std::uint8_t> bytes);
    /// One reply of the engine, framed for the link.
    bool SendData(std::span<const std::uint8_t> data);
    void SetConnected(bool connected);
    /// After a disconnection: sequence number, bound and SYSREQ flags, buffers, saved header.
    void ResetState();
    void ToggleSysReq() { sysreq_ = !sysreq_; }

    bool SessionBound() const { return bound_; }
    bool SysReqFlag() const { return sysreq_; }
    int OutboundSequence() const { return sequence_; }

private:
    void FeedTn3270e(std::uint8_t byte);
    void DispatchTn3270e(std::span<const std::uint8_t> record, bool overlong);
    void AnswerTn3270e(std::int32_t result);
    bool AcceptTn3270e() const;
    void FeedSna(std::uint8_t byte);
    std::int32_t DispatchSna(std::uint8_t type, std::span<const std::uint8_t> data);
    void SendSnaResponse(std::uint32_t status);
    void Select3270();

    C3270Engine& engine_;
    C3270LinkOwner& owner_;
    LinkMode mode_ = LinkMode::Tn3270;
    LinkFunctions functions_;

    std::vector<std::uint8_t> buffer_;
    bool overlong_ = false;
    bool iac_ = false;
    std::array<std::uint8_t, kTn3270eHeader> header_{};
    bool response_pending_ = false;
    bool bound_ = false;
    bool sysreq_ = false;
    int sequence_ = 0;

    std::array<std::uint8_t, kSnaHeader> sna_out_{};
    bool sna_response_sent_ = true;
    bool sna_header_current_ = false;
    std::uint8_t sna_type_ = 0;
    std::size_t sna_length_ = 0;
    std::size_t sna_count_ = 0;
    int sna_completed_ = 0;
    std::int32_t sna_result_ = 0;
};

}  // namespace keswin::tn3270
