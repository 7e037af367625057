/*
 * Runs a LAT port against a driver library whose answers are the fuzz input. The first call writes
 * the "drivers.ini" that leads the ports to that library and looks up its two control functions;
 * later calls reuse them. Each run then hands the driver its input, works the port from connect to
 * close, and takes the input away again.
 */
#include "lat/lat_port_fuzz_entry.h"

#include <dlfcn.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "comm/lat/pathworks_port.h"
#include "comm/lat/superlat_port.h"
#include "platform/files.h"
#include "support/seed_corpus.h"
#include "utility/message_box.h"

namespace keswin::fuzzing {
namespace {

using SetInput = void(const std::uint8_t*, std::size_t);
using InputDone = bool();

struct Driver {
    SetInput* set_input = nullptr;
    InputDone* input_done = nullptr;
};

/// A per-user folder whose "drivers.ini" names the fuzz driver for both ports; made once.
const Driver& FuzzDriver() {
    static const Driver driver = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "keswin-lat-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        ::setenv("KESWIN_HOME", pattern.c_str(), 1);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a port looks for it.
        std::ofstream(files::UserDataDir() / "drivers.ini", std::ios::binary)
            << "[Drivers]\r\nSuperLAT=" KESWIN_LAT_FUZZ_DRIVER "\r\nPATHWORKS=" KESWIN_LAT_FUZZ_DRIVER "\r\n";
        // The ports open the same file, and so get this handle.
        void* handle = ::dlopen(KESWIN_LAT_FUZZ_DRIVER, RTLD_NOW | RTLD_LOCAL);
        Check(handle != nullptr);
        Driver d{reinterpret_cast<SetInput*>(::dlsym(handle, "LatFuzzSetInput")),
                 reinterpret_cast<InputDone*>(::dlsym(handle, "LatFuzzInputDone"))};
        Check(d.set_input && d.input_done);
        // The ports tell the user of driver failures; here each box takes its default answer.
        SetMessageBoxHook([](const MessageBoxRequest& request) { return DefaultAnswer(request.style); });
        // The handle is never closed, which keeps these function pointers valid for the whole
        // process.
        return d;
    }();
    return driver;
}

}  // namespace

void FuzzLatPort(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    const Driver& driver = FuzzDriver();
    // Comes before the first port call, since driver calls use up answers. The driver keeps the
    // pointer, not a copy.
    driver.set_input(data + 1, size - 1);
    std::unique_ptr<lat::CLatPort> port;
    if (data[0] & 1) {
        port = std::make_unique<lat::CSuperLatPort>();
    } else {
        port = std::make_unique<lat::CPathworksLatPort>();
    }
    (void)port->IsDriverPresent();
    port->Connect("SERVICE", (data[0] & 2) ? "secret" : "");
    std::vector<std::uint8_t> buffer;
    for (int i = 0; i < 64 && port->IsOpen() && !driver.input_done(); ++i) {
        // The top six bits set the base size and each read adds one byte. For 0xFC that is 1 + 63
        // * 37 % 1500 = 832 bytes, then 833, up to 895.
        buffer.assign(1 + (data[0] >> 2) * 37 % 1500 + i, 0);
        std::uint32_t count = 0;
        if (port->Read(buffer.data(), static_cast<int>(buffer.size()), &count) == 0)
            Check(count <= buffer.size());
    }
    const std::string text = "typed";
    std::uint32_t written = 0;
    if (port->Write(text.data(), static_cast<int>(text.size()), &written) == 0) Check(written <= text.size());
    if (port->BeginServiceList()) {
        std::string name;
        for (int i = 0; i < 64 && port->NextService(name); ++i) Check(name.size() < lat::kLatServiceNameSize);
    }
    port->Close();
    // The port's destructor runs after this, so a driver call made there gets 0xFF answers instead
    // of reading the caller's buffer.
    driver.set_input(nullptr, 0);
}

}  // namespace keswin::fuzzing
