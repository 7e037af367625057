#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace keswin::tn5250 {

/// Bits of the field format word.
namespace ffw {
inline constexpr std::uint16_t kIdentifier = 0x4000;
inline constexpr std::uint16_t kBypass = 0x2000;
inline constexpr std::uint16_t kDupEnable = 0x1000;
inline constexpr std::uint16_t kModified = 0x0800;
inline constexpr std::uint16_t kAutoEnter = 0x0080;
inline constexpr std::uint16_t kFieldExitRequired = 0x0040;
inline constexpr std::uint16_t kMonocase = 0x0020;
inline constexpr std::uint16_t kMandatoryEnter = 0x0008;
}  // namespace ffw

/// Field shifts (bits 0x0700 of the field format word).
namespace shift {
inline constexpr int kAlphanumeric = 0;
inline constexpr int kAlphabeticOnly = 1;
inline constexpr int kNumericShift = 2;
inline constexpr int kNumericOnly = 3;
inline constexpr int kKatakana = 4;
inline constexpr int kDigitsOnly = 5;
inline constexpr int kInputOutput = 6;
inline constexpr int kSignedNumeric = 7;
}  // namespace shift

/// Field control words that the engine acts on.
namespace fcw {
inline constexpr std::uint8_t kResequence = 0x80;
inline constexpr std::uint16_t kAutoEnterOnFill = 0x8501;
inline constexpr std::uint16_t kContinuedFirst = 0x8601;
inline constexpr std::uint16_t kContinuedMiddle = 0x8603;
inline constexpr std::uint16_t kContinuedLast = 0x8602;
inline constexpr std::uint16_t kWordWrap = 0x8680;
inline constexpr std::uint8_t kCursorProgression = 0x88;
inline constexpr std::uint8_t kHighlight = 0x89;
inline constexpr std::uint16_t kSelfCheck10 = 0xB1A0;
inline constexpr std::uint16_t kSelfCheck11 = 0xB140;
inline constexpr std::uint8_t kEndOfChain = 0xFF;
}  // namespace fcw

enum class Segment { kNone, kFirst, kMiddle, kLast };

/// One input field of the format table: its format word, its cells [start, end) and its control
/// words in the order the host sent them.
struct FormatTableEntry {
    std::uint16_t format_word = 0;
    int start = 0;
    int end = 0;
    std::vector<std::uint16_t> control_words;

    int Shift() const { return (format_word >> 8) & 7; }
    int Adjust() const { return format_word & 7; }
    bool Has(std::uint16_t bit) const { return (format_word & bit) != 0; }
    bool Bypass() const { return Has(ffw::kBypass); }
    bool Modified() const { return Has(ffw::kModified); }
    int Length() const { return end - start; }
    bool Contains(int address) const { return start <= address && address < end; }

    bool HasControlWord(std::uint16_t word) const {
        for (auto w : control_words)
            if (w == word) return true;
        return false;
    }
    /// The low byte of the first control word whose high byte is `kind`.
    std::optional<std::uint8_t> ControlArgument(std::uint8_t kind) const {
        for (auto w : control_words)
            if ((w >> 8) == kind) return static_cast<std::uint8_t>(w & 0xFF);
        return std::nullopt;
    }
    Segment ContinuedSegment() const {
        for (auto w : control_words) {
            if (w == fcw::kContinuedFirst) return Segment::kFirst;
            if (w == fcw::kContinuedMiddle) return Segment::kMiddle;
            if (w == fcw::kContinuedLast) return Segment::kLast;
        }
        return Segment::kNone;
    }
    bool WordWrap() const { return HasControlWord(fcw::kWordWrap); }
    bool SelfCheck() const { return HasControlWord(fcw::kSelfCheck10) || HasControlWord(fcw::kSelfCheck11); }

    friend bool operator==(const FormatTableEntry&, const FormatTableEntry&) = default;
};

}  // namespace keswin::tn5250
