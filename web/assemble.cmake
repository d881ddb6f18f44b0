cmake_minimum_required(VERSION 3.20)
# Puts the page's CSS, the core's JavaScript (its WebAssembly inside), the worker's script and the
# page's own script into the page's HTML: one file that needs nothing else.
# Both builds of the core go in (with and without SIMD); the page starts one of them.
# The page's and the worker's scripts are each joined from parts, in the order given ("|" between
# paths); the page's parts share one scope.
#   cmake -DPAGE_DIR=web -DPAGE_SCRIPTS="a.js|b.js" -DWORKER_SCRIPTS="c.js|d.js"
#         -DCORE_JS=talvernix-web.js -DCORE_SIMD_JS=talvernix-web-simd.js
#         -DOUT=talvernix.html -P assemble.cmake
function(join_scripts paths out)
  string(REPLACE "|" ";" paths "${paths}")
  set(joined "'use strict';\n(() => {\n")
  foreach(path IN LISTS paths)
    file(READ ${path} text)
    string(APPEND joined "${text}\n")
  endforeach()
  string(APPEND joined "})();\n")
  set(${out} "${joined}" PARENT_SCOPE)
endfunction()

file(READ ${PAGE_DIR}/page.html html)
file(READ ${PAGE_DIR}/page.css css)
file(READ ${CORE_JS} core)
file(READ ${CORE_SIMD_JS} core_simd)
join_scripts("${PAGE_SCRIPTS}" js)
join_scripts("${WORKER_SCRIPTS}" worker)
foreach(part core core_simd js worker)
  # A script's text ends at the first "</script": none may hold one.
  string(FIND "${${part}}" "</script" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the ${part} script holds \"</script\"")
  endif()
endforeach()
string(REPLACE "/*PAGE_CSS*/" "${css}" html "${html}")
string(REPLACE "//CORE_SIMD_JS" "${core_simd}" html "${html}")
string(REPLACE "//CORE_JS" "${core}" html "${html}")
string(REPLACE "//WORKER_JS" "${worker}" html "${html}")
string(REPLACE "//PAGE_JS" "${js}" html "${html}")
file(WRITE ${OUT} "${html}")
