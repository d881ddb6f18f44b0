cmake_minimum_required(VERSION 3.20)
# Puts the page's CSS, the core's JavaScript (its WebAssembly inside) and the page's own
# JavaScript into the page's HTML: one file that needs nothing else.
# Both builds of the core go in (with and without SIMD); the page starts one of them.
#   cmake -DPAGE_DIR=web -DCORE_JS=talvernix-web.js -DCORE_SIMD_JS=talvernix-web-simd.js
#         -DOUT=talvernix.html -P assemble.cmake
file(READ ${PAGE_DIR}/page.html html)
file(READ ${PAGE_DIR}/page.css css)
file(READ ${CORE_JS} core)
file(READ ${CORE_SIMD_JS} core_simd)
file(READ ${PAGE_DIR}/page.js js)
foreach(part core core_simd js)
  # A script's text ends at the first "</script": none may hold one.
  string(FIND "${${part}}" "</script" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the ${part} script holds \"</script\"")
  endif()
endforeach()
string(REPLACE "/*PAGE_CSS*/" "${css}" html "${html}")
string(REPLACE "//CORE_SIMD_JS" "${core_simd}" html "${html}")
string(REPLACE "//CORE_JS" "${core}" html "${html}")
string(REPLACE "//PAGE_JS" "${js}" html "${html}")
file(WRITE ${OUT} "${html}")
