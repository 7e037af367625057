#pragma once

#include "transfer/orlisk/orlisk_request.h"
#include "utility/ui/loc_dialog.h"

class QComboBox;
class QLabel;
class QSpinBox;

namespace keswin::orlisk {

/// "TSO Properties": the data-set settings of a TSO send (record length, block size, space
/// allocation), edited on a request; OK writes them back. The block size follows the record format.
class CXferOrliskTsoDlg final : public CLocDialog {
    Q_OBJECT
public:
    static constexpr unsigned kTemplate = 1023;
    CXferOrliskTsoDlg(COrliskRequest& request, LanguageId language, QWidget* parent = nullptr);

    QSpinBox* BlockSize() const { return block_; }
    QSpinBox* Lrecl() const { return lrecl_; }
    QComboBox* Units() const { return units_; }
    QSpinBox* AverageBlock() const { return average_; }

    void accept() override;

protected:
    bool OnInitDialog() override;

private:
    void AdjustBlock();
    void EnableAverage();

    COrliskRequest& request_;
    QSpinBox* lrecl_;
    QSpinBox* block_;
    QComboBox* units_;
    QSpinBox* primary_;
    QSpinBox* secondary_;
    QLabel* average_label_;
    QSpinBox* average_;
    QLabel* average_unit_;
};

}  // namespace keswin::orlisk
