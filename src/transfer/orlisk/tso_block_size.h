#pragma once

namespace keswin::orlisk {

/// A TSO block size and logical record length that fit the record format.
struct TsoBlockSize {
    int block_size = 0;
    int lrecl = 0;
};

/// Fixed records: the block size becomes a multiple of the record length (the next one above, or the
/// largest not above 32760). Variable records: the block holds at least one record and its 8-byte
/// header (at most 32760, then the record length becomes 32752). Other formats stay as they are.
TsoBlockSize AdjustTsoBlockSize(int record_format, int lrecl, int block_size);

}  // namespace keswin::orlisk
