// Text layout shared by the generators: the one place that decides how a
// generated comment or declaration is wrapped, so every generated file
// has the layout of the checked-in ones.
#ifndef TOOLS_LAYOUT_H
#define TOOLS_LAYOUT_H

#include <string>
#include <vector>

// A block comment of text filled greedily to kCommentWidth columns:
// "/* " on the first line, three blanks before every further line, " */"
// after the last word. Ends with a newline.
std::string FillComment(const std::string& text);

// head "(" params ")" tail on one line when it fits in kCodeWidth
// columns; otherwise the parameters are packed line by line, aligned
// after the parenthesis (or indented by four when even the first one
// does not fit there). Ends with a newline.
std::string WrapSignature(const std::string& head,
                          const std::vector<std::string>& params,
                          const std::string& tail);

// text as the body of a C string literal: backslash and quote escaped,
// other bytes outside printable ASCII as three-digit octal escapes.
std::string CStringBody(const std::string& text);

// True for a non-empty C identifier.
bool IsIdentifier(const std::string& text);

#endif  // TOOLS_LAYOUT_H
