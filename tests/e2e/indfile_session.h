#pragma once

// A whole 3270 session with the IND$FILE method against the practice host, for the end-to-end
// tests and the transfer bench: the program's services, a session window in a main window, the
// log-on with typed keys, and the session's Transfer object as a macro reaches it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "emulator3270/ui/doc.h"
#include "emulator3270/ui/frame_wnd.h"
#include "emulator3270/ui/personality.h"
#include "emulator3270/ui/view.h"
#include "live_session_fixture.h"

namespace keswin::tn3270 {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

inline Bytes ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes EveryByte(int copies) {
    Bytes bytes;
    for (int k = 0; k < copies; ++k)
        for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<std::uint8_t>(i));
    return bytes;
}

/// The practice host with an IND$FILE folder, on a free loopback port.
class IndFileHost : public testing::PracticeHost {
public:
    IndFileHost(const fs::path& folder, const std::vector<std::string>& options)
        : testing::PracticeHost(folder, "tn3270", Options(folder / "host", options)),
          folder_(folder / "host") {}
    const fs::path& Folder() const { return folder_; }

private:
    static std::vector<std::string> Options(const fs::path& folder, const std::vector<std::string>& more) {
        fs::create_directories(folder);
        std::vector<std::string> options = {"--transfer-dir", folder.string()};
        options.insert(options.end(), more.begin(), more.end());
        return options;
    }

    fs::path folder_;
};

class IndFileSessionTest : public testing::LiveSessionTest {
public:
    void TestBody() override {}
    // The transfer bench drives a session without the test runner.
    using LiveSessionTest::SetUpTestSuite;
    using LiveSessionTest::TearDown;
    using LiveSessionTest::WaitFor;

    void SetUp() override {
        StartProgram<C3270Doc, C3270FrameWnd, C3270View>(kBrantix, {1000, 700});
        local_ = home_.Path() / "local";
        fs::create_directories(local_);
    }

    /// Opens a session of that model on the host and logs on; the document, or null.
    C3270Doc* OpenAndLogOn(IndFileHost& host, int model) {
        const int port = host.Port();
        if (port <= 0) return nullptr;
        const auto path = home_.Path() / "indfile.vlw";
        std::ofstream(path, std::ios::binary)
            << "[Session Settings]\r\nPersonality=Brantix\r\nCommunication Method=Telnet\r\n"
            << "Xfer Method=IND$FILE\r\n[TN3270]\r\nOperLevel=" << model << "\r\n"
            << "[Comm-Telnet]\r\nHostName=127.0.0.1\r\nPortNumber=" << port << "\r\nAutoConnect=1\r\n";
        auto* document = dynamic_cast<C3270Doc*>(template_->OpenDocumentFile(path));
        if (!document) return nullptr;
        document->SetStartupMode(2, true);
        if (!WaitFor([&] { return Screen(document).find("User ID") != std::string::npos; })) return nullptr;
        auto* view = dynamic_cast<C3270View*>(document->session::CAllEmDoc::GetView());
        if (!view) return nullptr;
        ui::TextDisplayWidget* display = view->Display();
        QTest::keyClicks(display, "alice");
        QTest::keyClick(display, Qt::Key_Tab);
        QTest::keyClicks(display, "demo");
        QTest::keyClick(display, Qt::Key_Enter, Qt::KeypadModifier);
        if (!WaitFor([&] { return Screen(document).find("Main menu") != std::string::npos; })) return nullptr;
        return document;
    }

    static std::string Screen(C3270Doc* document) {
        C3270HostStream* stream = document ? document->HostStream() : nullptr;
        return ScreenOf(stream ? stream->display() : nullptr);
    }

    bool Alive(C3270Doc* document) const {
        for (const auto& open : template_->Documents())
            if (open.get() == document && !document->IsClosed()) return true;
        return false;
    }

    static bool ScreenShown(C3270Doc* document) {
        return document->HostStream() && document->HostStream()->display() &&
               document->HostStream()->display()->screen_shown();
    }

    /// A member of the session's Transfer object, as a macro calls it.
    static Variant Call(IDispatch* transfer, std::string_view name, std::vector<Variant> args,
                        DispatchKind kind = DispatchKind::Method) {
        DispId id = kDispIdUnknown;
        EXPECT_EQ(transfer->GetIDOfName(name, &id), S_OK) << name;
        Variant result;
        EXPECT_EQ(transfer->Invoke(id, kind, args, &result), S_OK) << name;
        return result;
    }
    static void Put(IDispatch* transfer, std::string_view name, Variant value) {
        Call(transfer, name, {std::move(value)}, DispatchKind::PropertyPut);
    }
    /// The session's Transfer object, set to move the bytes as they are (binary, no CR LF handling).
    static ComPtr<IDispatch> BinaryTransfer(C3270Doc* document) {
        ComPtr<IDispatch> transfer = document->GetTransferAutomationObject();
        if (transfer) {
            Put(transfer.Get(), "OrliskLocalFileFormat", Variant("binary"));
            Put(transfer.Get(), "OrliskEnableCRLFHandling", Variant(false));
        }
        return transfer;
    }

protected:
    fs::path local_;
};

}  // namespace keswin::tn3270
