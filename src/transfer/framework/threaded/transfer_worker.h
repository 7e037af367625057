#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <span>
#include <stop_token>
#include <thread>
#include <vector>

#include "interfaces/hose.h"
#include "platform/com.h"
#include "platform/sync.h"
#include "transfer/framework/threaded/host_data_port.h"

namespace keswin::transfer {

/// Puts a transfer method between a session and its host: it splices a producer and a consumer end
/// into both data hoses and runs the method's worker thread. While the method is idle the thread
/// passes every buffer on unchanged; when the method asks for a transfer (its mode is not 0) the
/// thread runs it, and the protocol reads the host data itself (`ReadFromHost`) while what the
/// session sends waits in the hose until the transfer is over.
///
/// The worker never waits for the thread that calls `Stop`: every wait of the thread ends when it
/// is asked to stop, and a put into a full hose that nobody drains is freed by resetting the ends,
/// so `Stop` on the UI thread returns even while the session is waiting for that thread.
class TransferWorker final : public HostDataPort {
public:
    /// The method that the worker serves. Called on the worker thread.
    class Owner {
    public:
        virtual ~Owner() = default;
        /// The transfer state (0 idle); read without a lock, written by either thread.
        virtual int Mode() const = 0;
        /// Runs the transfer of `mode` to its end and sets the mode back to 0. `stop` is asked to
        /// stop when the worker is stopped.
        virtual void RunTransfer(int mode, std::stop_token stop) = 0;
        /// Offers host data seen while idle; the method may advance `begin` over bytes it consumes.
        /// Answers 1 when the host started a receive.
        virtual int InspectIdleData(std::uint8_t*& begin, std::uint8_t* end) { return 0; }
    };

    /// Order value of the worker's consumer ends in the hoses.
    static constexpr int kStageOrder = 10;

    explicit TransferWorker(Owner& owner);
    ~TransferWorker() override;
    TransferWorker(const TransferWorker&) = delete;
    TransferWorker& operator=(const TransferWorker&) = delete;

    /// Makes the four ends with the hose server's class factory, splices them into the hoses and
    /// starts the thread. False after releasing everything when a step failed.
    bool Start(HOSEOB* to_host, HOSEOB* from_host);
    /// Tells the thread that the mode changed.
    void Wake() { wake_.Set(); }
    /// Stops the thread (a running transfer sees its stop token) and takes the ends out of the
    /// hoses, so that data flows directly again. False when an end could not be taken out.
    bool Stop();
    bool Running() const { return thread_.joinable(); }

    LinkResult ReadFromHost(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout,
                            std::stop_token stop) override;
    int WriteToHost(std::span<const std::uint8_t> data) override;
    void DropHostData() override;

private:
    void Run(std::stop_token stop);
    void PassFromHost();
    /// Passes the session's data on while idle; `evenInTransfer` passes what is queued regardless.
    void PassToHost(bool evenInTransfer = false);
    void Release();
    std::size_t TakeHostData(std::span<std::uint8_t> buffer);

    Owner& owner_;
    ComPtr<ILOOB> from_host_producer_;
    ComPtr<ELOOB> from_host_consumer_;
    ComPtr<ILOOB> to_host_producer_;
    ComPtr<ELOOB> to_host_consumer_;
    ComPtr<HOSEOB> to_host_hose_;
    ComPtr<HOSEOB> from_host_hose_;
    bool joined_to_host_ = false;
    bool joined_from_host_ = false;
    Waitable* from_host_items_ = nullptr;
    Waitable* to_host_items_ = nullptr;
    Event wake_{Event::Reset::Auto};
    Event finished_{Event::Reset::Manual};
    std::jthread thread_;

    // Host bytes taken from the hose that the last read had no room for (worker thread only).
    std::vector<std::uint8_t> rest_;
    std::size_t rest_pos_ = 0;
};

}  // namespace keswin::transfer
