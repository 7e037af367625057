// The editor's dialogs on a session's default map: Key Options keeps the right-Ctrl Enter of the
// 3270 map, the summary lists, marks and prints to PDF, the Save dialog refuses what it must.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinter>
#include <QTimer>
#include <fstream>

#include "framework/emulator/builtin_keymaps.h"
#include "interfaces/kbd_map_editor.h"
#include "keymapeditor/map_summary.h"
#include "keymapeditor/ui/key_options_dialog.h"
#include "keymapeditor/ui/save_map_dialog.h"
#include "keymapeditor/ui/summary_dialog.h"
#include "platform/com_creation.h"
#include "platform/files.h"
#include "platform/module_loader.h"
#include "temp_home.h"

namespace keswin::testing {
namespace {

namespace fs = std::filesystem;
using namespace kbmed;

// Creates the application on the first call and does nothing on later ones. QApplication keeps
// referring to argc and argv, so they are static. The object is never deleted and lasts until the
// process ends.
void EnsureApp() {
    static int argc = 1;
    static char name[] = "keymapeditor_dialogs";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        // Qt reads the platform name while the application is constructed, so it must be set
        // before that.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

// Stands in for a user who answers nothing: messages return 0 and no save path is chosen. It does
// supply the built-in 3270 map, which a document started with an empty path takes.
class NoPrompts : public EditorPrompts {
public:
    int Message(const UiText&, unsigned) override { return 0; }
    void Status(const UiText&) override {}
    std::optional<SaveChoice> AskSavePath() override { return std::nullopt; }
    void DefaultMap(std::vector<std::uint8_t>* block, std::string* text) override {
        const auto map = Brantix3270DefaultMap().block;
        block->assign(map.begin(), map.end());
        text->clear();
    }
};

bool HasRightCtrlEnter(const KbdMap& map) {
    // Key, mask and action must match in the same record.
    for (const MapRecord& r : map.records())
        if (r.virtual_key == 17 && r.mask == 0x1862 && r.action == TerminalKeyAction(0, 0x77)) return true;
    return false;
}

TEST(EditorDialogs, KeyOptionsOkKeepsRightCtrlAsEnter) {
    EnsureApp();
    NoPrompts prompts;
    EditorDocument document(kIbm3270, prompts, {});
    document.Start({}, false);
    // Checked before the dialog runs, so the last check shows that the record survived it.
    ASSERT_TRUE(HasRightCtrlEnter(document.map()));
    ui::CKeyOptionsDialog dialog(document.map(), nullptr);
    // accept is a public virtual slot of QDialog, so the call through the base runs the dialog's
    // own handling of OK without showing it.
    static_cast<QDialog&>(dialog).accept();
    EXPECT_TRUE(dialog.changed());
    EXPECT_EQ(document.map().MappableModifiers(), 0x04);
    EXPECT_FALSE(document.map().coupling().control);
    // This call may change the map, so it comes before the last check. It returns false because no
    // record was removed.
    EXPECT_FALSE(RemoveUnreachableModifierRecords(document.map()));
    EXPECT_TRUE(HasRightCtrlEnter(document.map()));
}

TEST(EditorDialogs, SummaryListsMarksAndPrintsToPdf) {
    EnsureApp();
    TempDir dir;
    NoPrompts prompts;
    EditorDocument document(kIbm3270, prompts, {});
    document.Start({}, false);
    ui::CSummaryDialog dialog(document, nullptr);
    ASSERT_EQ(dialog.list()->count(), 104);
    const auto lines = dialog.Lines();
    // The key name is padded to 20 characters, here 4 plus 16 spaces, so that the arrows line up.
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::string("PF 3") + std::string(16, ' ') + " --> F3"),
              lines.end());

    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((dir.Path() / "map.pdf").string()));
    ASSERT_TRUE(ui::CSummaryDialog::Print(printer, lines, "", kIbm3270));
    const std::string pdf = files::ReadFile(dir.Path() / "map.pdf").value_or("");
    // Searching backwards from position 0 can match only at the start. A missing file reads as
    // empty text and fails here too.
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    std::size_t pages = 0;
    // The line break in the pattern keeps "/Type /Pages", the page tree, from being counted as a
    // page.
    for (auto at = pdf.find("/Type /Page\n"); at != std::string::npos; at = pdf.find("/Type /Page\n", at + 1))
        ++pages;
    EXPECT_EQ(pages, 2u);  // 55 lines on the first page, 49 on the second

    // Deleting in the dialog empties the list but only marks the records. Once the marks are
    // cleared there is nothing to delete, and the map still has its 104 records.
    dialog.list()->selectAll();
    dialog.DeleteSelected();
    EXPECT_EQ(dialog.list()->count(), 0);
    ClearMarks(document.map());  // what Cancel does
    EXPECT_FALSE(DeleteMarkedRecords(document.map()));
    EXPECT_EQ(document.map().records().size(), 104u);
}

TEST(EditorDialogs, SaveDialogRefusesTheWorkgroupFolderWhenThereIsNone) {
    EnsureApp();
    TempDir dir;
    // Only the user folder is set, so the workgroup choice has no folder behind it.
    MapFolders folders;
    folders.user = dir.Path();
    ui::CSaveMapDialog dialog(folders, kIbm3270, {}, nullptr);
    auto* folder = dialog.findChild<QComboBox*>();
    auto* name = dialog.findChild<QLineEdit*>();
    ASSERT_TRUE(folder && name);
    folder->setCurrentIndex(folder->findData(kWorkgroupMaps));
    name->setText("wg");
    QString shown;
    // The message box blocks accept() until it is closed, so the closing step is queued beforehand
    // and runs inside the box's own event loop. It also keeps the text for the checks below.
    QTimer::singleShot(0, &dialog, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->close();
        }
    });
    static_cast<QDialog&>(dialog).accept();
    EXPECT_TRUE(shown.contains("can not be used")) << shown.toStdString();
    EXPECT_TRUE(dialog.path().empty()) << dialog.path();
    // An empty folder joined with the name would give a relative path, so a wrongly accepted save
    // would point into the current folder.
    EXPECT_FALSE(fs::exists("wg.kbo"));
    // The user folder takes the name.
    folder->setCurrentIndex(folder->findData(kUserMaps));
    // No timer is queued this time, so a message box here would hold up the test.
    static_cast<QDialog&>(dialog).accept();
    EXPECT_EQ(dialog.path(), dir.Path() / "wg.kbo");
    EXPECT_EQ(dialog.name(), "wg");
}

TEST(EditorModule, ServesItsClassFactoryOnlyAndNoAggregation) {
    EnsureApp();
    const auto file = files::FindNoCase(KESWIN_SERVICE_MODULE_DIR, "KbdMapEditor.so");
    ASSERT_TRUE(file) << "the editor module is needed";
    ModuleInstance* module = ModuleLoader::Load(*file);
    ASSERT_TRUE(module);
    auto get_class = reinterpret_cast<DllGetClassObjectFunction>(module->GetExport("DllGetClassObject"));
    ASSERT_TRUE(get_class);
    ComPtr<IClassFactory> factory;
    // The module hands out the class factory, not the editor itself, so asking for the editor's
    // interface at this point is refused.
    EXPECT_EQ(get_class(CLSID_KbdMapEditor, IKbdMapEditor::kIid, factory.PutVoid()), E_NOINTERFACE);
    ASSERT_EQ(get_class(CLSID_KbdMapEditor, IClassFactory::kIid, factory.PutVoid()), S_OK);
    ComPtr<IUnknown> other;
    // The factory creates the editor only under its own interface. IUnknown is refused here,
    // although the finished editor answers for it through QueryInterface below.
    EXPECT_EQ(factory->CreateInstance(nullptr, IUnknown::kIid, other.PutVoid()), E_NOINTERFACE);
    ComPtr<IKbdMapEditor> editor;
    ASSERT_EQ(factory->CreateInstance(nullptr, IKbdMapEditor::kIid, editor.PutVoid()), S_OK);
    ComPtr<IUnknown> outer;
    ASSERT_EQ(editor->QueryInterface(IUnknown::kIid, outer.PutVoid()), S_OK);
    ComPtr<IUnknown> aggregated;
    // With an outer object both requests fail, even the one for the interface that succeeded
    // without it.
    EXPECT_EQ(factory->CreateInstance(outer.Get(), IUnknown::kIid, aggregated.PutVoid()), E_NOINTERFACE);
    EXPECT_EQ(factory->CreateInstance(outer.Get(), IKbdMapEditor::kIid, aggregated.PutVoid()), E_NOINTERFACE);
    EXPECT_EQ(editor->SetSite(nullptr), 0);
}

}  // namespace
}  // namespace keswin::testing
