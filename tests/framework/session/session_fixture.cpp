/*
 * Sets up a session environment for each test and supplies the helpers that open, find, await and
 * close sessions. Qt, the message loop and the pump between them are made once and shared by the
 * whole program, while the registry, fakes, inventory, window and template are rebuilt in SetUp.
 * SetUp fills the registry before it creates the inventory from it, and installs the host before
 * the template can open a document. TearDown closes the sessions first, because they use
 * everything else.
 */
#include "session_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <fstream>

#include "framework/session/personality_entry.h"
#include "platform/com_creation.h"
#include "platform/files.h"
#include "platform/module_loader.h"
#include "platform/registry.h"
#include "test_personality/test_personality_record.inc"

namespace keswin::testing {

namespace {

std::unique_ptr<QApplication> g_app;
std::unique_ptr<MessageLoop> g_loop;
// The pump is built on a reference to the loop, so it must go before the loop does.
std::unique_ptr<ui::QtMessagePump> g_pump;

std::filesystem::path FakesModule() {
    return std::filesystem::path(KESWIN_TEST_MODULE_DIR) / "session_fakes.so";
}

// Takes Qt and the loop down in order before the program's statics go.
class QtTeardown final : public ::testing::Environment {
public:
    void TearDown() override {
        g_pump.reset();
        g_loop.reset();
        g_app.reset();
    }
};
// Runs during static initialisation, before the tests start; googletest takes ownership of the
// environment and calls its TearDown after the last test.
const auto* const g_teardown = ::testing::AddGlobalTestEnvironment(new QtTeardown);

void RegisterClass(const Guid& clsid, const std::filesystem::path& module) {
    const std::string key = InProcServerKey(clsid);
    Registry::CreateKey(RegistryRoot::ClassesRoot, key);
    Registry::SetValue(RegistryRoot::ClassesRoot, key, "", RegistryValue::String(module.string()));
}

}  // namespace

void RegisterTestServices() {
    // The suite's own event manager, hose and session file reader; a fake inventory and method.
    const std::filesystem::path modules = KESWIN_SERVICE_MODULE_DIR;
    const struct {
        Guid clsid;
        const char* file;
    } real[] = {
        {CLSID_EventManager, "Wendle.so"}, {CLSID_Hose, "hose.so"}, {CLSID_ConfigReadWrite, "config.so"}};
    for (const auto& service : real) {
        const auto file = files::FindNoCase(modules, service.file);
        // The built module is used only when it is found and fakes were not asked for, so the
        // optional is never dereferenced empty.
        RegisterClass(service.clsid, file && !UseFakeServices() ? *file : FakesModule());
    }
    RegisterClass(CLSID_InventoryManager, FakesModule());
    RegisterClass(CLSID_FakeCommMethod, FakesModule());
}

// Looks at the first character only: "1" and "10" both ask for fakes, while an unset or empty
// variable does not.
bool UseFakeServices() {
    const char* fake = std::getenv("KESWIN_TEST_FAKE_SERVICES");
    return fake && *fake == '1';
}

void EnsureQt() {
    if (g_app) return;
    // Must come before the QApplication is constructed, because Qt chooses its platform plugin
    // there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to argc and argv for its whole life, so these are static and
    // not locals.
    static int argc = 1;
    static char name[] = "session_tests";
    static char* argv[] = {name, nullptr};
    g_app = std::make_unique<QApplication>(argc, argv);
    g_loop = std::make_unique<MessageLoop>();
    g_pump = std::make_unique<ui::QtMessagePump>(*g_loop);
}

MessageLoop& TestLoop() {
    EnsureQt();
    return *g_loop;
}

// Records the text, then takes the oldest queued answer if there is one. Otherwise the low four
// bits of type select the button set: YesNoCancel with DefButton2 gives No, without it Yes, and a
// set not listed here gives Ok.
int RecordingHost::Answer(std::string_view text, unsigned type) {
    messages.emplace_back(text);
    if (!answers.empty()) {
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    switch (type & 0xF) {
        case mb::YesNo:
            return mb::IdYes;
        case mb::YesNoCancel:
            return (type & mb::DefButton2) ? mb::IdNo : mb::IdYes;
        default:
            return mb::IdOk;
    }
}

void SessionTest::SetUp() {
    EnsureQt();
    // Drops what an earlier test registered, so it has to precede RegisterTestServices.
    Registry::ResetForTesting();
    RegisterTestServices();
    ModuleInstance* fakes = ModuleLoader::Load(FakesModule());
    ASSERT_NE(fakes, nullptr);
    auto get = reinterpret_cast<KeswinFakeControlFunction>(fakes->GetExport("KeswinFakeControl"));
    ASSERT_NE(get, nullptr);
    control_ = get();
    control_->Reset();
    control_->methods.push_back({"Telnet", CLSID_FakeCommMethod, "Telnet connection"});
    control_->methods.push_back({"MSSNA", MakeGuid("{5A1E0003-0000-4000-8000-00000000F003}"), ""});
    inventory_ = CreateInstance<IInventoryManager2>(CLSID_InventoryManager);
    ASSERT_TRUE(inventory_);
    inventory_->Refresh("", true);
    // A borrowed pointer; inventory_ holds the reference, and TearDown uninstalls the host before
    // releasing it.
    host_.inventory = inventory_.Get();
    InstallHostApplication(&host_);

    window_ = std::make_unique<QMainWindow>();
    area_ = new QMdiArea(window_.get());
    window_->setCentralWidget(area_);
    window_->resize(800, 600);
    window_->show();
    template_ = std::make_unique<ui::DocumentTemplate>(
        1499, QString::fromUtf8(TestPersonalityRecord().document_string.data()),
        session::MakePersonalityClasses<TestDocument, TestFrame, TestView>(TestPersonalityRecord()).classes);
    template_->SetFrameHost([this](ui::FrameWindow* frame) {
        area_->addSubWindow(frame);
        frame->Cascade();
    });
}

// The template goes before the window because its frame callback uses area_, which the window
// owns. The last processEvents handles what the teardown posted.
void SessionTest::TearDown() {
    CloseAll();
    template_.reset();
    window_.reset();
    InstallHostApplication(nullptr);
    inventory_.Reset();
    QApplication::processEvents();
}

void SessionTest::CloseAll() {
    // The template is still null when an assertion ended SetUp early, and TearDown runs even then.
    if (!template_) return;
    for (const auto& document : template_->Documents()) {
        if (!document->IsClosed()) document->OnCloseDocument();
    }
    WaitFor([this] { return template_->Documents().empty(); }, 3000);
}

// Tests the condition first, so one that already holds returns true without running any events.
bool SessionTest::WaitFor(const std::function<bool()>& done, int timeout_ms) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeout_ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents leaves deferred deletes undelivered here, so they are sent explicitly;
        // otherwise objects released with deleteLater would stay alive during the wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TestLoop().ProcessPending();
    }
    return true;
}

TestDocument* SessionTest::NewSession() {
    auto* document = dynamic_cast<TestDocument*>(template_->OpenDocumentFile({}));
    if (document) document->SetStartupMode(2, true);
    return document;
}

TestDocument* SessionTest::OpenSession(const std::filesystem::path& path) {
    auto* document = dynamic_cast<TestDocument*>(template_->OpenDocumentFile(path));
    if (document) document->SetStartupMode(2, true);
    return document;
}

session::CVarnBaseFrame* SessionTest::FrameOf(ui::Document* document) const {
    auto* doc = dynamic_cast<session::CVarnBaseDoc*>(document);
    return doc ? doc->GetFrame() : nullptr;
}

std::filesystem::path SessionTest::WriteSessionFile(const std::string& name, const std::string& content) {
    const auto path = home_.Path() / name;
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // the path is returned. Binary mode keeps line ends as given.
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

}  // namespace keswin::testing
