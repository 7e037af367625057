#pragma once

#include <string>
#include <vector>

#include "transfer/framework/xfer_transfer_base.h"

namespace keswin::xfer::testing {

/// A method that records what the framework asks of it; a transfer ends when the test says so.
class FakeMethod final : public CXferTransferBase {
public:
    FakeMethod() : CXferTransferBase(XferModuleInfo{"TransferMethod\\Fake", 1}) {}
    int InsertMenuItems(ITransferMenu* menu) override { return menu ? 0 : 1; }
    unsigned GetSendTitleId() override { return 59148; }
    unsigned GetReceiveTitleId() override { return 59149; }
    int DoSend() override { return 1; }
    int DoReceive() override { return 1; }
    void SetKermitPacketSize(short size) override {
        if (size == 94 || (size >= 1024 && size <= 8192 && size % 1024 == 0)) packet_size = size;
    }
    short GetKermitPacketSize() override { return packet_size; }
    void SetKermitCheckSumType(const std::string& type) override { checksum = type; }
    std::string GetKermitCheckSumType() override { return checksum; }
    void SetXMODEMPacketSize(short size) override {
        calls.push_back("xmodem packet " + std::to_string(size));
    }
    void SetOrliskPacketSize(short size) override {
        calls.push_back("orlisk packet " + std::to_string(size));
    }
    void SetOption(const std::string& key, const std::string& value) override {
        calls.push_back("option " + key + "=" + value);
    }
    int Abort() override {
        ++aborts;
        SetResult(kXferResultFailed);
        SetMode(kXferIdle);
        return 0;
    }
    void AfterFileSelection() override { calls.push_back("after selection " + FileSpec()); }

    short packet_size = 1024;
    std::string checksum = "ThreeByteCRC";
    std::vector<std::string> calls;
    int aborts = 0;
};

}  // namespace keswin::xfer::testing
