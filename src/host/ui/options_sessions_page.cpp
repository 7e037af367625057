/*
 * Builds a form of check boxes and combo boxes from a `HostOptions` object and writes the choices
 * back to it on apply. The constructor creates the widgets, loads the current values and then
 * connects the change signals, in that order. From then on a change by the user calls
 * `SetModified`, while the options stay untouched until `OnApply` copies every widget back. The
 * page holds a reference to the options, so they must outlive it.
 */
#include "host/ui/options_sessions_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <algorithm>

#include "host/host_texts.h"
#include "utility/languages.h"

namespace keswin::host {

OptionsSessionsPage::OptionsSessionsPage(HostOptions& options)
    : CLocPropertyPage(host_text::OptionsShutdown, HostTextsKey(), GetUILanguage(),
                       host_text::OptionsPageSessions),
      options_(options) {
    auto* form = new QFormLayout(this);
    connected_warning_ = new QCheckBox(Text(host_text::OptionsConnectedWarning), this);
    form->addRow(connected_warning_);
    close_options_ = new QComboBox(this);
    // The order of the entries is the stored format: `OnApply` saves the index itself, so a new
    // entry belongs at the end, together with a higher clamp limit below.
    close_options_->addItems({Text(host_text::OptionsCloseAsk), Text(host_text::OptionsCloseSave),
                              Text(host_text::OptionsCloseDiscard)});
    auto* close_label = new QLabel(Text(host_text::OptionsCloseOptions), this);
    // The buddy gives the combo box the focus when the label's shortcut key is pressed, if its
    // text defines one.
    close_label->setBuddy(close_options_);
    form->addRow(close_label, close_options_);
    disconnect_option_ = new QComboBox(this);
    disconnect_option_->addItems({Text(host_text::OptionsDisconnectClose),
                                  Text(host_text::OptionsDisconnectOffer),
                                  Text(host_text::OptionsDisconnectExit)});
    auto* disconnect_label = new QLabel(Text(host_text::OptionsDisconnect), this);
    disconnect_label->setBuddy(disconnect_option_);
    form->addRow(disconnect_label, disconnect_option_);
    exit_after_last_ = new QCheckBox(Text(host_text::OptionsExitAfterLast), this);
    form->addRow(exit_after_last_);
    keep_running_ = new QCheckBox(Text(host_text::OptionsKeepRunning), this);
    form->addRow(keep_running_);
    flash_ = new QCheckBox(Text(host_text::OptionsFlash), this);
    form->addRow(flash_);
    login_macro_ = new QComboBox(this);
    // The entries stand for the modes 0, 2 and 3.
    login_macro_->addItems({Text(host_text::OptionsLoginRun), Text(host_text::OptionsLoginEdit),
                            Text(host_text::OptionsLoginRecord)});
    auto* login_label = new QLabel(Text(host_text::OptionsLoginMacro), this);
    login_label->setBuddy(login_macro_);
    form->addRow(login_label, login_macro_);
    hot_link_urls_ = new QCheckBox(Text(host_text::OptionsHotLinkUrls), this);
    form->addRow(hot_link_urls_);
    hot_link_email_ = new QCheckBox(Text(host_text::OptionsHotLinkEmail), this);
    form->addRow(hot_link_email_);

    connected_warning_->setChecked(options.connected_warning);
    // Keeps a stored value outside the list from clearing the selection, which would read back as
    // -1: 7 selects entry 2, and -5 selects entry 0.
    close_options_->setCurrentIndex(std::clamp(options.close_options, 0, 2));
    disconnect_option_->setCurrentIndex(std::clamp(options.disconnect_option, 0, 2));
    exit_after_last_->setChecked(options.exit_after_last);
    keep_running_->setChecked(options.keep_running);
    flash_->setChecked(options.flash_window);
    // Mode 2 selects entry 1 and mode 3 entry 2; any other value, 1 included, falls back to entry
    // 0.
    login_macro_->setCurrentIndex(options.login_macro_mode == 2 ? 1 : options.login_macro_mode == 3 ? 2 : 0);
    hot_link_urls_->setChecked(options.hot_link_urls);
    hot_link_email_->setChecked(options.hot_link_email);
    // Connected after the values are loaded, since filling the widgets emits these same signals
    // and would mark an untouched page as modified.
    for (QCheckBox* box :
         {connected_warning_, exit_after_last_, keep_running_, flash_, hot_link_urls_, hot_link_email_})
        connect(box, &QCheckBox::toggled, this, [this] { SetModified(); });
    for (QComboBox* box : {close_options_, disconnect_option_, login_macro_})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { SetModified(); });
}

// Changes the options in memory and accepts every state of the widgets. An out-of-range value that
// was corrected on loading is stored in its corrected form.
bool OptionsSessionsPage::OnApply() {
    options_.connected_warning = connected_warning_->isChecked();
    options_.close_options = close_options_->currentIndex();
    options_.disconnect_option = disconnect_option_->currentIndex();
    options_.exit_after_last = exit_after_last_->isChecked();
    options_.keep_running = keep_running_->isChecked();
    options_.flash_window = flash_->isChecked();
    // The inverse of the mapping in the constructor: entry 2 is stored as 3, and entry 0 or no
    // selection as 0.
    options_.login_macro_mode = login_macro_->currentIndex() == 1   ? 2
                                : login_macro_->currentIndex() == 2 ? 3
                                                                    : 0;
    options_.hot_link_urls = hot_link_urls_->isChecked();
    options_.hot_link_email = hot_link_email_->isChecked();
    return true;
}

}  // namespace keswin::host
