/*
 * Supplies the emulation and model names and a modal wait for Esc. WaitForEscape runs a nested
 * event loop that ends through an application-wide event filter or through the destruction of the
 * view, then tells the two apart with a guarded pointer.
 */
#include "framework/ibmhost/ui/tn_doc.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QStatusBar>

#include "framework/emulator/ui_text.h"
#include "framework/textdisp/ui/text_disp_view.h"
#include "platform/text.h"
#include "platform/ui/status_host.h"
#include "utility/ui/loc_text.h"

namespace keswin {

namespace {

constexpr UiText kPressEscape{12719, "Press <esc> to continue..."};
constexpr UiText kIbm{27515, "IBM"};

struct ModelFamily {
    int first, last;
    UiText text;
};
// Both ends of a range belong to it, and the first match wins. Model 30 falls in 29 to 32 and
// gives "3278"; 20 and 47 match no row and give the unknown text.
constexpr ModelFamily kModelFamilies[] = {
    {21, 24, {27506, "3278"}}, {25, 28, {27507, "3279"}}, {29, 32, {27506, "3278"}},
    {33, 36, {27507, "3279"}}, {37, 38, {27508, "5555"}}, {39, 40, {27509, "3477"}},
    {41, 41, {27510, "3180"}}, {42, 42, {27511, "3179"}}, {43, 43, {27512, "3196"}},
    {44, 44, {27513, "5292"}}, {45, 45, {27516, "5291"}}, {46, 46, {27514, "5251"}},
};

// The loaded text is in code page 1252, so it is converted before QString reads it as UTF-8.
QString Text(const UiText& text) {
    return QString::fromStdString(text::Cp1252ToUtf8(LoadText(text)));
}

/// Ends a nested loop when Esc is typed anywhere in the program, or when the view goes.
class EscapeWatch final : public QObject {
public:
    explicit EscapeWatch(QEventLoop& loop) : loop_(loop) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            loop_.quit();
            // Swallows the key, so the Esc that ends the wait does not also reach the focused
            // window.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& loop_;
};

void ShowStatusMessage(const QString& text) {
    if (QStatusBar* bar = ui::StatusBarHost()) {
        if (text.isEmpty())
            bar->clearMessage();
        else
            bar->showMessage(text);
    }
}

}  // namespace

bool CTnDoc::UpdateMenu() {
    CTextDispDoc::UpdateMenu();
    return true;
}

QString CTnDoc::GetEmulationName() const {
    return Text(kIbm);
}

QString CTnDoc::GetEmulationModelText(int model) {
    for (const ModelFamily& family : kModelFamilies)
        if (model >= family.first && model <= family.last) return Text(family.text);
    return Text(texts::UnknownModel);
}

bool CTnDoc::WaitForEscape() {
    CTextDispView* view = GetView();
    if (!view) return false;
    QPointer<CTextDispView> guard(view);
    ShowStatusMessage(Text(kPressEscape));
    not_waiting_for_escape_ = false;
    QEventLoop loop;
    EscapeWatch watch(loop);
    qApp->installEventFilter(&watch);
    // Without this connection the loop would go on waiting after its view had gone.
    QObject::connect(view, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
    // The filter is a local object and has to be off the application before it goes out of scope.
    qApp->removeEventFilter(&watch);
    // Returns before any member is touched, because the document may have gone with its view.
    if (!guard) return false;  // the session closed while it waited
    not_waiting_for_escape_ = true;
    ShowStatusMessage(LocText(loc_text_id::IdlePrompt, kUtilityResourceKey, GetUILanguage()));
    return true;
}

}  // namespace keswin
