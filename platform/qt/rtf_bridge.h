// The rich-text document model to and from a QTextDocument, and loading and
// saving a QTextEdit as RTF or plain text through the common reader/writer.
#pragma once
#include <string>
#include <vector>
#include "common/rtf/document.h"
#include "common/rtf/reader.h"

class QTextBlockFormat;
class QTextCharFormat;
class QTextDocument;
class QString;
class QTextEdit;

namespace platform::qt {

// How a text control loads and saves. Rich: an RTF file is read with its
// formatting (any other file as plain text) and saving writes RTF. Plain: the
// file's bytes are shown as text (RTF source included) and saving writes the
// text alone.
enum class TextMode { kPlain, kRich };

// Indents go to QTextBlockFormat margins in pixels at 96 dpi (15 twips each).
constexpr double kTwipsPerPixel = 15.0;

// One paragraph's or run's format in Qt's terms and back. The block format
// sets alignment and all three margins, so it can be merged over another.
QTextBlockFormat ToBlockFormat(const common::ParaFormat& para);
common::ParaFormat ParaFormatOf(const QTextBlockFormat& block);
// Properties the run does not give stay unset, so the control's font shows.
QTextCharFormat ToCharFormat(const common::CharFormat& format);
common::CharFormat CharFormatOf(const QTextCharFormat& format);

// Replaces the document's content with the model, as a load: nothing to undo,
// not modified, in one edit block so the layout runs once, not per run. Runs without a font name or size keep the document's default
// font for it. The root frame's format (the text inset) is kept. fromRtfFile:
// the runs without a size had none in the file, and are saved with none.
void SetDocument(QTextDocument& target, const common::RtfDocument& doc, bool fromRtfFile = false);
// The model as the control's whole text, as a load: through the rule that
// every text entering a text control passes (a LinesTextEdit holds a rich
// text too big to lay out, and saves it as it came).
void SetDocument(QTextEdit& edit, common::RtfDocument doc);
// The model of a document: one paragraph per block; a document holding only
// one empty block is the empty document, unless that block is an appended
// empty line (see AppendDocument).
common::RtfDocument GetDocument(const QTextDocument& source);

// Appends the model's paragraphs as new lines at the end of the control. The
// first line appended to an empty control goes into its empty first line, so
// that appending N lines to an empty control gives N lines, empty ones too.
// A control holding a text too long to edit gets nothing (see EnsureDocument).
void AppendDocument(QTextEdit& edit, const common::RtfDocument& doc);
void AppendLine(QTextEdit& edit, const std::string& cp1252Text, const common::CharFormat& format);

// The RTF of the control's selection, as saving it would write it; and RTF
// inserted at the caret in place of the selection, as one edit to undo (not
// into a text too long to edit).
std::string SelectionRtf(const QTextEdit& edit);
void InsertRtf(QTextEdit& edit, const std::string& rtf);

// Text that an RTF file gives no size shows at the control's size, or at the
// size set here for the control (0: the control's again), taking effect with
// the next load; either way it is saved with none while it keeps that size.
void SetUnsizedRtfPointSize(QTextEdit& edit, double points);

// The control's font as the writer's default for runs that name none.
common::CharFormat DefaultFormatOf(const QTextEdit& edit);

// Loads a file into the control in the given mode, replacing its text; the
// caret is at the start. In rich mode the control gets a new document, so that
// only what it shows is laid out before it paints (a document pointer taken
// before the load no longer belongs to it).
// False (error set, control unchanged) when the file cannot be read. losses,
// when given, learns what an RTF file held that the control cannot keep (none
// in plain mode, which shows the file's bytes as they are).
bool LoadTextFile(QTextEdit& edit, const std::string& path, TextMode mode, std::string* error = nullptr,
                  common::RtfLosses* losses = nullptr);
// The lines as the control's whole plain text, set in one call (a plain load
// of a file split into these lines); the text inset is kept. A LinesTextEdit
// holds a text of many lines as lines instead (given as an rvalue, they are
// moved there).
void SetPlainLines(QTextEdit& edit, const std::vector<std::string>& lines);
void SetPlainLines(QTextEdit& edit, std::vector<std::string>&& lines);
// A text typed or kept in the control's own characters (some of which 1252
// cannot hold) as its whole plain text, through the same rule: laid out as
// it is, or held as its 1252 lines when too big to lay out.
void SetPlainText(QTextEdit& edit, const QString& text);
// Loads bytes already read, as LoadTextFile does.
void LoadTextBytes(QTextEdit& edit, const std::string& bytes, TextMode mode, common::RtfLosses* losses = nullptr);
// Saves the control whole (temporary file and rename): RTF in rich mode,
// Windows-1252 lines ended by CR LF in plain mode. False (error set) on failure.
// Text without a size is saved at the control's size, but text that an RTF
// file gave no size is saved with none.
bool SaveTextFile(const QTextEdit& edit, const std::string& path, TextMode mode, std::string* error = nullptr);
// The bytes that SaveTextFile writes (of a LinesTextEdit's held lines too).
std::string SaveTextBytes(const QTextEdit& edit, TextMode mode);

}  // namespace platform::qt
