# Turns a compiled catalogue into a C++ source: cmake -DINPUT=x.qm -DOUTPUT=x.cpp -P embed_catalogue.cmake
file(READ "${INPUT}" bytes HEX)
string(LENGTH "${bytes}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," array "${bytes}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n    " array "${array}")
file(WRITE "${OUTPUT}" "// Generated from ${INPUT}.\n#include <cstddef>\nnamespace keswin::resources {\n"
     "extern const unsigned char kResourceCatalogue[];\nextern const std::size_t kResourceCatalogueSize;\n"
     "const unsigned char kResourceCatalogue[] = {\n    ${array}0x00};\n"
     "const std::size_t kResourceCatalogueSize = ${size};\n}  // namespace keswin::resources\n")
