# Script mode: writes OUT, a C++ source holding the bytes of IN as velmo::embedded::SYMBOL, which
# the header "embedded/SYMBOL.h" declares.
file(READ "${IN}" hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR size "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
file(WRITE "${OUT}"
  "#include \"embedded/${SYMBOL}.h\"\n"
  "namespace velmo::embedded {\n"
  "static const char data_${SYMBOL}[] = {${bytes} 0};\n"
  "const std::string_view ${SYMBOL}(data_${SYMBOL}, ${size});\n"
  "}\n")
