#pragma once

#include "utility/ui/loc_property_page.h"

#include <string>

#include "comm/telnet/host_list.h"
#include "comm/telnet/telnet_settings.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace keswin::telnet {

class CAdvancedPage;

/// The "Host" page of the Telnet property sheet: the host name with the list of known hosts,
/// each remembering its options. Picking or typing a listed host shows its options on the
/// Options page; accepting saves the list with the chosen host first.
class CBasicPage final : public CLocPropertyPage {
    Q_OBJECT
public:
    CBasicPage(const TelnetSheetData& data, CAdvancedPage* advanced, std::string host_list_file,
               QWidget* parent = nullptr);

    /// The host text; false (after telling the user) when it is empty.
    bool Validate();
    /// Fills the accepted host and options into `data` and saves the host list.
    void Save(TelnetSheetData& data);

    QLineEdit* HostEdit() const { return host_; }
    QListWidget* HostList() const { return list_; }
    QPushButton* DeleteButton() const { return delete_; }

signals:
    /// A host was double-clicked: the sheet is to be accepted.
    void PressOkNow();

private:
    void OnSelected();
    void OnTyped(const QString& text);
    void OnDelete();
    std::optional<std::string> ValueOf(int row) const;

    CAdvancedPage* advanced_;
    std::string file_;
    bool connected_;
    std::uint16_t language_;
    bool updating_ = false;
    QLineEdit* host_;
    QListWidget* list_;
    QPushButton* delete_;
};

}  // namespace keswin::telnet
