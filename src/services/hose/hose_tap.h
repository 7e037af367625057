#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>

#include "interfaces/hose.h"
#include "platform/com.h"

namespace keswin {

/// A stage spliced into a data hose that sees every buffer on its way and passes it on unchanged;
/// it can also put bytes of its own into the hose (they go on after what it holds). The capture
/// engine and the trace use it. `Detach` takes the stage out again, and what it held flows on.
/// The observer runs on the stage's own worker thread.
class HoseTap {
public:
    using Observer = std::function<void(std::span<const std::uint8_t> bytes)>;

    HoseTap() = default;
    ~HoseTap();
    HoseTap(const HoseTap&) = delete;
    HoseTap& operator=(const HoseTap&) = delete;

    /// Splices the stage into `hose` at `order` (higher runs nearer the hose's source) with an
    /// observer (may be empty). False, with nothing changed, when it cannot.
    bool Attach(HOSEOB* hose, int order, Observer observer);
    /// Replaces the observer (empty: none); safe while data flows.
    void SetObserver(Observer observer);
    /// Puts bytes into the hose at this stage, in packets of at most 1024 bytes; false when the
    /// tap is not attached or the hose refused them.
    bool Inject(std::span<const std::uint8_t> bytes);
    void Detach();
    bool IsAttached() const { return hose_ != nullptr; }

private:
    class Sink;

    ComPtr<HOSEOB> hose_;
    ComPtr<ILOOB> producer_;
    ComPtr<ELOOB> consumer_;
    std::shared_ptr<Sink> sink_;
    std::mutex inject_mutex_;
};

}  // namespace keswin
