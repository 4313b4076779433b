/*
 * Builds wrapped comments, wrapped declarations and escaped literals as strings, with no state
 * between calls. Both wrapping functions work greedily: a pending line grows until the next piece
 * would pass the limit, then moves to the output and a new line starts. Widths count bytes, so a
 * multi-byte character uses up more than one column.
 */
#include "Layout.h"

#include <cstdio>

// The checked-in sources keep comments within 74 columns and code within
// 80; the generated ones follow them.
static const size_t kCommentWidth = 74;
static const size_t kCodeWidth = 80;

std::string FillComment(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    // Only blanks separate words. A run of them counts as one, because an empty word is dropped.
    if (c == ' ') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);

  std::string out;
  std::string line = "/*";
  bool lineHasWord = false;
  for (size_t i = 0; i < words.size(); ++i) {
    const bool last = i + 1 == words.size();
    // A word costs its leading blank, and the last one also the three columns of the closing mark.
    // On a 68-column line a four-letter word fits (73), but as the last word it wraps (76).
    const size_t need = 1 + words[i].size() + (last ? 3 : 0);
    // The flag keeps the first word beside the opening mark, even when it is too long for the
    // width.
    if (lineHasWord && line.size() + need > kCommentWidth) {
      out += line + "\n";
      line = "  ";
    }
    line += " " + words[i];
    lineHasWord = true;
  }
  return out + line + " */\n";
}

std::string WrapSignature(const std::string& head,
                          const std::vector<std::string>& params,
                          const std::string& tail) {
  std::string oneLine = head + "(";
  for (size_t i = 0; i < params.size(); ++i) {
    oneLine += (i ? ", " : "") + params[i];
  }
  oneLine += ")" + tail;
  // Without parameters there is nowhere to break, and pieces[0] below needs at least one.
  if (oneLine.size() <= kCodeWidth || params.empty()) return oneLine + "\n";

  // Each piece carries its trailing comma, the last one the closing text.
  std::vector<std::string> pieces;
  for (size_t i = 0; i < params.size(); ++i) {
    pieces.push_back(params[i] + (i + 1 < params.size() ? "," : ")" + tail));
  }
  std::string indent(head.size() + 1, ' ');
  std::string out;
  std::string line = head + "(";
  if (line.size() + pieces[0].size() > kCodeWidth) {
    indent = "    ";
    out = line + "\n";
    line = indent;
  }
  line += pieces[0];
  for (size_t i = 1; i < pieces.size(); ++i) {
    if (line.size() + 1 + pieces[i].size() > kCodeWidth) {
      out += line + "\n";
      line = indent + pieces[i];
    } else {
      line += " " + pieces[i];
    }
  }
  return out + line + "\n";
}

std::string CStringBody(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c == '\\' || c == '"') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c > 0x7E) {
      char buf[8];
      // Always three digits, so that a digit after the escape is not read as part of it: byte 1
      // before '2' gives \0012.
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

bool IsIdentifier(const std::string& text) {
  if (text.empty()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    const bool digit = c >= '0' && c <= '9';
    // A digit may not come first: "a1" passes, "1a" does not.
    if (!letter && !(digit && i > 0)) return false;
  }
  return true;
}
