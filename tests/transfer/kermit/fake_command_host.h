/*
 * Plays the host of the command interpreter without starting any transfer: requests are stored in
 * public members for a test to inspect, and the answers the interpreter reads come from members
 * the test can set beforehand. An empty optional means that the request was never made, and a
 * repeated request replaces the earlier one.
 */
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "transfer/kermit/command/kermit_command_interpreter.h"
#include "transfer/kermit/command/kermit_texts.h"

namespace keswin::testing {

/// Command mode's host as a test sees it: it records what the interpreter asks for.
class FakeHost final : public kermit::KermitCommandHost {
public:
    bool TransferRunning() const override { return running; }
    void AbortTransfer() override { ++aborts; }
    void CloseCommandMode() override { ++closes; }
    void StartSend(kermit::KermitSendRequest r) override { send = std::move(r); }
    void StartReceive(std::filesystem::path target, std::string remote, bool) override {
        receive = {target, remote};
    }
    void StartServerCommand(char letter, std::string text, bool close_first) override {
        server = {letter, text, close_first};
    }
    kermit::KermitSettings& SendRecord() override { return send_record; }
    kermit::KermitSettings& ReceiveRecord() override { return receive_record; }
    // Hands out a reference into the map, so changes made through it show up in texts; a parameter
    // not yet present starts as an empty string.
    std::string& TextParameter(kermit::KermitTextParameter which) override {
        return texts[static_cast<int>(which)];
    }
    void RecordCommand(const std::string& line) override { recorded.push_back(line); }
    // Searches the interpreter's own text table; "?" marks an id that is not in it.
    std::string Text(unsigned id) const override {
        for (const auto& e : kermit::kKermitTexts)
            if (e.id == id) return e.text;
        return "?";
    }

    bool running = false;
    int aborts = 0, closes = 0;
    std::optional<kermit::KermitSendRequest> send;
    std::optional<std::pair<std::filesystem::path, std::string>> receive;
    struct Server {
        char letter;
        std::string text;
        bool close_first;
    };
    std::optional<Server> server;
    kermit::KermitSettings send_record, receive_record;
    std::map<int, std::string> texts{{0, "^M"}, {3, "#"}};
    std::vector<std::string> recorded;
};

}  // namespace keswin::testing
