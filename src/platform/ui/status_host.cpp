#include "platform/ui/status_host.h"

#include <QPointer>
#include <QStatusBar>

namespace keswin::ui {

namespace {
QPointer<QStatusBar> g_bar;
QPointer<QWidget> g_child;
}  // namespace

void SetStatusBarHost(QStatusBar* bar) {
    g_bar = bar;
}

QStatusBar* StatusBarHost() {
    return g_bar;
}

void ShowStatusChild(QWidget* child) {
    if (!g_bar || !child || g_child == child) return;
    if (g_child) {
        g_bar->removeWidget(g_child);
        g_child->hide();
    }
    g_child = child;
    g_bar->addPermanentWidget(child);
    child->show();
}

void HideStatusChild(QWidget* child) {
    if (!g_bar || !child || g_child != child) return;
    g_bar->removeWidget(child);
    child->hide();
    g_child = nullptr;
}

QWidget* CurrentStatusChild() {
    return g_child;
}

}  // namespace keswin::ui
