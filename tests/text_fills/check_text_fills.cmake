# Scans the sources of the four programs for text set straight into a text
# control (Qt's own fills), which would pass by the rule that holds a text too
# big to lay out. Run as: cmake -DROOT=<source folder> -P check_text_fills.cmake
set(programs maker lexbin harvex penloft)
set(sources)
foreach(p ${programs})
  file(GLOB_RECURSE found "${ROOT}/${p}/*.cpp" "${ROOT}/${p}/*.h")
  list(APPEND sources ${found})
endforeach()

# Fills that stay, each "file|text on the line": the reason is beside it.
set(allowed
  # The Weeder's log of its own short messages, one line each.
  "maker/gui/word_weeder_form.cpp|Memo1->appendPlainText("
)

# Qt's fills of any text control, whatever its name.
set(fill_calls "setPlainText\\(|setHtml\\(|setMarkdown\\(|insertPlainText\\(|insertHtml\\(|appendPlainText\\(|appendHtml\\(|->setDocument\\(|\\.setDocument\\(")

# The text controls the programs declare (members and pointers set once), for
# the fills whose names other widgets share (setText, append).
set(edit_names)
foreach(f ${sources})
  file(STRINGS "${f}" lines REGEX "(QTextEdit|QPlainTextEdit|QTextBrowser|LinesTextEdit|RichTextEdit|QuotesMemo)[ ]*\\*[ ]*[A-Za-z_][A-Za-z0-9_]*[ ]*(=|;)")
  foreach(l ${lines})
    string(REGEX MATCH "\\*[ ]*([A-Za-z_][A-Za-z0-9_]*)[ ]*(=|;)" m "${l}")
    list(APPEND edit_names "${CMAKE_MATCH_1}")
  endforeach()
endforeach()
list(REMOVE_DUPLICATES edit_names)
list(JOIN edit_names "|" names_re)
set(named_calls "[^A-Za-z0-9_](${names_re})(->|\\.)(setText|append)\\(")

set(failures 0)
foreach(f ${sources})
  file(RELATIVE_PATH rel "${ROOT}" "${f}")
  file(STRINGS "${f}" lines)
  set(n 0)
  foreach(l IN LISTS lines)
    math(EXPR n "${n} + 1")
    string(REGEX REPLACE "//.*$" "" code " ${l}")
    if(NOT code MATCHES "${fill_calls}" AND NOT code MATCHES "${named_calls}")
      continue()
    endif()
    set(ok FALSE)
    foreach(a ${allowed})
      string(REPLACE "|" ";" parts "${a}")
      list(GET parts 0 afile)
      list(GET parts 1 atext)
      string(FIND "${code}" "${atext}" at)
      if(rel STREQUAL afile AND at GREATER -1)
        set(ok TRUE)
      endif()
    endforeach()
    if(NOT ok)
      message("${rel}:${n}: text put into a text control past the one fill (platform::qt::SetPlainLines, SetPlainText, SetDocument, LoadTextFile): ${l}")
      math(EXPR failures "${failures} + 1")
    endif()
  endforeach()
endforeach()
list(LENGTH edit_names named)
if(named LESS 10)
  message(FATAL_ERROR "found only ${named} text controls declared: the scan no longer sees them")
endif()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} text fill(s) pass by the rule")
endif()
message("text fills: ${named} text controls, every fill through platform/qt")
