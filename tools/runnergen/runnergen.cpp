// runnergen: writes the runner of a test file: <Test>_Runner.c for a C
// test file <Test>.c, <Test>_Runner.cpp for any other, and beside it
// <Test>_Runner.cmake, the names of its tests as a CMake list for the
// CTest include file of add_test_runner.
//
//   runnergen [-o DIR] [-p PATH] [-I DIR]... [-D NAME[=VALUE]]...
//             TEST_FILE [DRIVER]...
//
// Every function `void test_...(void)` defined in TEST_FILE is run, in file
// order, with the line of its name; a test `void test_...(const Row* row)`
// right after BT_PARAMS(table) runs once per row of table, as
// test_...[name] at the row's line. setUpAll and tearDownAll, where the
// file defines them, run around the tests of each round. PATH (TEST_FILE as given by default)
// is the text that every result line starts with. The runner's mock hooks
// reset, verify and release the mock module Mock<DRIVER> of each DRIVER,
// in the order given, then that of every other generated mock header
// (Mock<Name>.h whose first line is mockgen's) that the test file
// includes, in include order: no mock the tests use is left unverified.
// A DRIVER whose Mock<DRIVER>.h the file does not include is refused. The
// runner is a table run by the framework's UnityRunTable, which takes the
// runner's arguments.
#include <clang-c/Index.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "Layout.h"
#include "Source.h"

namespace {

const char* const kTool = "runnergen";

// One row of a BT_PARAMS table: the name its test carries in brackets
// and the line of the row in the table.
struct Row {
  std::string name;
  unsigned line = 0;
};

struct Test {
  std::string name;
  unsigned line = 0;
  bool cLinkage = false;  // declared extern "C" in a C++ file
  std::string table;      // the BT_PARAMS table of a test over rows
  std::vector<Row> rows;
};

// A static const array of the file, as a BT_PARAMS table may name it.
struct Table {
  std::string name;
  std::vector<Row> rows;
};

struct Scan {
  std::string path;
  std::vector<Test> tests;
  std::vector<Table> tables;
  std::string pendingTable;  // named by the BT_PARAMS just read
  Test setUpAll;             // empty names when the file has none
  Test tearDownAll;
  std::string refusal;
};

const char* const kRowsSuffix = "_BTRows";

// The first child of cursor, or the null cursor.
CXCursor FirstChild(CXCursor cursor) {
  CXCursor first = clang_getNullCursor();
  clang_visitChildren(
      cursor,
      [](CXCursor child, CXCursor, CXClientData data) {
        *static_cast<CXCursor*>(data) = child;
        return CXChildVisit_Break;
      },
      &first);
  return first;
}

// A row's first member as a row name: a plain string literal of the
// characters [A-Za-z0-9_.-] only, else empty.
std::string RowName(CXCursor row) {
  CXCursor first = FirstChild(row);
  // An implicit conversion wraps the literal.
  while (!clang_Cursor_isNull(first) && clang_getCursorKind(first) == CXCursor_UnexposedExpr) {
    first = FirstChild(first);
  }
  if (clang_Cursor_isNull(first) || clang_getCursorKind(first) != CXCursor_StringLiteral) return "";
  const std::string literal = Text(clang_getCursorSpelling(first));
  if (literal.size() < 3 || literal.front() != '"' || literal.back() != '"') return "";
  const std::string name = literal.substr(1, literal.size() - 2);
  for (const char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.' && c != '-') return "";
  }
  return name;
}

// The rows of an array variable: one per element of its type, each named
// after its first member where that is a text no earlier row has, else
// after its index, at the line of its initializer (the table's line for
// an element left to zero).
Table ReadTable(CXCursor var) {
  Table table;
  table.name = Text(clang_getCursorSpelling(var));
  const long long count = clang_getArraySize(clang_getCursorType(var));
  std::vector<CXCursor> inits;
  clang_visitChildren(
      var,
      [](CXCursor child, CXCursor, CXClientData data) {
        if (clang_getCursorKind(child) != CXCursor_InitListExpr) return CXChildVisit_Continue;
        clang_visitChildren(
            child,
            [](CXCursor row, CXCursor, CXClientData rows) {
              static_cast<std::vector<CXCursor>*>(rows)->push_back(row);
              return CXChildVisit_Continue;
            },
            data);
        return CXChildVisit_Break;
      },
      &inits);
  for (long long i = 0; i < count; ++i) {
    Row row;
    row.line = LineOf(var);
    if (i < static_cast<long long>(inits.size())) {
      row.line = LineOf(inits[i]);
      row.name = RowName(inits[i]);
    }
    for (const Row& other : table.rows) {
      if (other.name == row.name) row.name.clear();
    }
    if (row.name.empty()) row.name = std::to_string(i);
    table.rows.push_back(row);
  }
  return table;
}

CXChildVisitResult Visit(CXCursor cursor, CXCursor, CXClientData data) {
  Scan* scan = static_cast<Scan*>(data);
  if (!InMainFile(cursor)) {
    return CXChildVisit_Continue;
  }
  const CXCursorKind kind = clang_getCursorKind(cursor);
  // An extern "C" block (older libclang reports it as unexposed), and a
  // namespace, whose test-named functions are refused below rather than
  // left out without a word.
  if (kind == CXCursor_LinkageSpec || kind == CXCursor_UnexposedDecl ||
      kind == CXCursor_Namespace) {
    return CXChildVisit_Recurse;
  }
  if (kind == CXCursor_VarDecl) {
    const std::string name = Text(clang_getCursorSpelling(cursor));
    const std::string suffix = kRowsSuffix;
    if (name.size() > suffix.size() &&
        name.compare(name.size() - suffix.size(), std::string::npos, suffix) == 0) {
      scan->pendingTable = name.substr(0, name.size() - suffix.size());
    } else if (clang_getCursorType(cursor).kind == CXType_ConstantArray) {
      scan->tables.push_back(ReadTable(cursor));
    }
    return CXChildVisit_Continue;
  }
  if (kind != CXCursor_FunctionDecl || !clang_isCursorDefinition(cursor)) {
    return CXChildVisit_Continue;
  }
  Test test;
  test.name = Text(clang_getCursorSpelling(cursor));
  test.line = LineOf(cursor);
  test.table = scan->pendingTable;
  scan->pendingTable.clear();
  const bool fixture = test.name == "setUpAll" || test.name == "tearDownAll";
  if (test.name.compare(0, 5, "test_") != 0 && !fixture) {
    if (!test.table.empty()) {
      scan->refusal = scan->path + ":" + std::to_string(test.line) + ": BT_PARAMS(" + test.table +
                      ") must stand right before the test that takes its rows";
      return CXChildVisit_Break;
    }
    return CXChildVisit_Continue;
  }

  // A test-named function that the runner cannot call is a mistake
  // better reported now than as a test that silently never runs.
  const CXType type = clang_getCursorType(cursor);
  const bool returnsVoid =
      clang_getCanonicalType(clang_getResultType(type)).kind == CXType_Void;
  const int arguments = clang_getNumArgTypes(type);
  const bool takesRow =
      arguments == 1 && clang_getCanonicalType(clang_getArgType(type, 0)).kind == CXType_Pointer;
  std::string reason;
  if (!returnsVoid || clang_isFunctionTypeVariadic(type) ||
      (test.table.empty() && arguments != 0) || (!test.table.empty() && !takesRow)) {
    reason = test.table.empty() ? "a test must be void " + test.name + "(void)"
                                : "a test after BT_PARAMS(" + test.table +
                                      ") must be void " + test.name + "(const Row* row)";
    if (test.table.empty() && takesRow) reason += ", or follow BT_PARAMS(table) to take a row";
  } else if (fixture && !test.table.empty()) {
    reason = "a suite fixture takes no rows";
  } else if (clang_Cursor_getStorageClass(cursor) == CX_SC_Static) {
    reason = "a test must not be static, since the runner calls it";
  } else if (clang_getCursorKind(clang_getCursorSemanticParent(cursor)) ==
             CXCursor_Namespace) {
    reason = "a test must not be in a namespace, since the runner calls it by its plain name";
  } else if (clang_Cursor_isFunctionInlined(cursor)) {
    reason = "a test must not be inline, since the runner calls it from another file";
  }
  if (!test.table.empty() && reason.empty()) {
    for (const Table& t : scan->tables) {
      if (t.name == test.table) test.rows = t.rows;
    }
    if (test.rows.empty()) reason = "BT_PARAMS(" + test.table + ") names no array of rows of this file";
  }
  if (!reason.empty()) {
    scan->refusal = scan->path + ":" + std::to_string(test.line) + ": '" +
                    test.name + "': " + reason;
    return CXChildVisit_Break;
  }
  // A C++ name is mangled; a name declared extern "C" is not (on Mach-O
  // both get one more underscore in front).
  const std::string mangled = Text(clang_Cursor_getMangling(cursor));
  test.cLinkage = mangled.compare(0, 2, "_Z") != 0 && mangled.compare(0, 3, "__Z") != 0;
  if (test.name == "setUpAll") {
    scan->setUpAll = test;
  } else if (test.name == "tearDownAll") {
    scan->tearDownAll = test;
  } else {
    scan->tests.push_back(test);
  }
  return CXChildVisit_Continue;
}

// The file name as a comment may show it: a "*/" in it would end the
// comment early.
std::string CommentSafe(std::string text) {
  for (std::string::size_type at = text.find("*/"); at != std::string::npos;
       at = text.find("*/", at)) {
    text.replace(at, 2, "* /");
  }
  return text;
}

// What a runner is written from.
struct RunnerInput {
  std::string testFile;
  std::string sourcePath;
  std::vector<Test> tests;
  Test setUpAll;
  Test tearDownAll;
  std::vector<std::string> drivers;
  bool isC = false;  // a C test file, so a C runner
};

// The first line of every file the tool writes: the tool and its input.
std::string Banner(const RunnerInput& in) {
  return "Generated by runnergen from " +
         CommentSafe(std::filesystem::path(in.testFile).filename().string()) + ".";
}

std::string HeaderLine(const RunnerInput& in) { return "/* " + Banner(in) + " */\n"; }

// The name that each entry of the table carries: the test's, or for a
// test over rows the test's and the row's in brackets.
std::vector<std::pair<std::string, unsigned>> EntryNames(const Test& t) {
  if (t.table.empty()) return {{t.name, t.line}};
  std::vector<std::pair<std::string, unsigned>> names;
  for (const Row& r : t.rows) names.push_back({t.name + "[" + r.name + "]", r.line});
  return names;
}

// The function of a test's entry: the test itself, or for a test over
// rows the runner's function that passes it row index.
std::string EntryFunction(const Test& t, size_t index) {
  return t.table.empty() ? t.name : t.name + "_BTRow" + std::to_string(index);
}

// The tests' declarations; a C++ runner declares a test that the test
// file declared extern "C" the same way, so that the names link. A test
// over rows has C linkage (BT_PARAMS gives it) and is declared to take
// the row as it comes, the runner knowing nothing of its type; its table
// and the entry functions that pass each row follow.
std::string Declarations(const RunnerInput& in) {
  std::string out;
  std::vector<const Test*> all;
  for (const Test& t : in.tests) all.push_back(&t);
  for (const Test* f : {&in.setUpAll, &in.tearDownAll}) {
    if (!f->name.empty()) all.push_back(f);
  }
  for (const Test* t : all) {
    const std::string linkage = t->cLinkage && !in.isC ? "extern \"C\" " : "";
    if (t->table.empty()) {
      out += linkage + "void " + t->name + "(void);\n";
      continue;
    }
    out += linkage + "void " + t->name + "(const void* row);\n";
    out += (in.isC ? "extern " : linkage) + "const UnityRows " + t->table + kRowsSuffix + ";\n";
  }
  for (const Test& t : in.tests) {
    for (size_t i = 0; i < t.rows.size(); ++i) {
      out += "\nstatic void " + EntryFunction(t, i) + "(void) {\n  " + t.name +
             "(UnityRowAt(&" + t.table + kRowsSuffix + ", " + std::to_string(i) + "));\n}\n";
    }
  }
  return out;
}

// The runner is two tables and a main: the run loop, the arguments and
// the mock hooks live in the framework's UnityRunTable. The same text is
// C and C++, so a C test file gets a C runner.
std::string TableRunner(const RunnerInput& in) {
  std::string out = HeaderLine(in);
  for (const std::string& d : in.drivers) out += "#include \"Mock" + d + ".h\"\n";
  if (!in.drivers.empty()) out += "#include \"cmock.h\"\n";
  out += "#include \"unity_run.h\"\n\n";
  out += Declarations(in);
  out += "\nstatic const UnityTestEntry Tests[] = {\n";
  for (const Test& t : in.tests) {
    const auto names = EntryNames(t);
    for (size_t i = 0; i < names.size(); ++i) {
      out += "  {" + EntryFunction(t, i) + ", \"" + names[i].first + "\", " +
             std::to_string(names[i].second) + "},\n";
    }
  }
  out += "};\n\n";
  std::string fixtures;
  for (const Test* f : {&in.setUpAll, &in.tearDownAll}) {
    if (f->name.empty()) {
      fixtures += ", 0";
      continue;
    }
    const std::string entry = f == &in.setUpAll ? "SetUpAll" : "TearDownAll";
    out += "static const UnityTestEntry " + entry + " = {" + f->name + ", \"" + f->name + "\", " +
           std::to_string(f->line) + "};\n";
    fixtures += ", &" + entry;
  }
  if (fixtures != ", 0, 0") out += "\n";
  std::string mocks = "0";
  std::string arena = "0";
  if (!in.drivers.empty()) {
    out += "static const UnityMockModule Mocks[] = {\n";
    for (const std::string& d : in.drivers) {
      const std::string m = "Mock" + d;
      out += "  {" + m + "_Init, " + m + "_Verify, " + m + "_Destroy},\n";
    }
    out += "};\n\n";
    mocks = "Mocks";
    arena = "CMock_Guts_MemBytesUsed";
  }
  const std::string head = "static const UnityRunner Runner = {";
  size_t entries = 0;
  for (const Test& t : in.tests) entries += EntryNames(t).size();
  const std::string fields = "\"" + CStringBody(in.sourcePath) + "\", Tests, " +
                             std::to_string(entries) + ", " + mocks + ", " +
                             std::to_string(in.drivers.size()) + ",";
  const std::string rest = arena + fixtures;
  // The arena reader and the fixtures go on a line of their own where one
  // line would be longer than the rest of the code.
  const bool oneLine = head.size() + fields.size() + rest.size() + 3 <= 100;
  out += head + fields + (oneLine ? " " : "\n" + std::string(head.size(), ' ')) + rest +
         "};\n\n";
  out += "int main(int argc, char** argv) { return UnityRunTable(&Runner, argc, argv); }\n";
  return out;
}

// The tests that CTest registers, one per entry of the table, for
// add_test_runner's CTest include file: a CMake list, so that one parse
// of the test file serves the runner and CTest alike.
std::string CTestList(const RunnerInput& in) {
  std::string out = "# " + Banner(in) + "\n";
  out += "set(BLINKYTEST_TESTS\n";
  for (const Test& t : in.tests) {
    for (const auto& name : EntryNames(t)) out += "  \"" + name.first + "\"\n";
  }
  out += ")\n";
  return out;
}

// A mock header that the test file includes: the driver it mocks, and
// whether mockgen wrote it (its first line is mockgen's).
struct MockHeader {
  std::string driver;
  bool generated = false;
};

const char* const kMockgenFirstLine = "/* Generated by mockgen from ";

// Every Mock<Name>.h that the parse read, in include order.
std::vector<MockHeader> IncludedMocks(CXTranslationUnit unit) {
  std::vector<MockHeader> mocks;
  for (const std::string& file : FilesRead(unit)) {
    const std::filesystem::path path(file);
    const std::string stem = path.stem().string();
    if (path.extension() != ".h" || stem.compare(0, 4, "Mock") != 0 ||
        !IsIdentifier(stem.substr(4))) {
      continue;
    }
    std::ifstream in(file);
    std::string first;
    std::getline(in, first);
    mocks.push_back({stem.substr(4), first.compare(0, std::string(kMockgenFirstLine).size(),
                                                   kMockgenFirstLine) == 0});
  }
  return mocks;
}

// The drivers named on the command line, in their order, then every other
// generated mock that the file includes, in include order. A named driver
// whose mock header the file does not include sets refusal.
std::vector<std::string> MocksToVerify(const std::vector<std::string>& named,
                                       const std::vector<MockHeader>& included,
                                       std::string* refusal) {
  std::vector<std::string> out;
  for (const std::string& d : named) {
    const bool found = std::any_of(included.begin(), included.end(),
                                   [&](const MockHeader& m) { return m.driver == d; });
    if (!found) {
      *refusal = "names the mock of " + d + ", but includes no Mock" + d +
                 ".h: include it, or leave " + d + " out of MOCKS";
      return {};
    }
    if (std::find(out.begin(), out.end(), d) == out.end()) out.push_back(d);
  }
  for (const MockHeader& m : included) {
    if (m.generated && std::find(out.begin(), out.end(), m.driver) == out.end()) {
      out.push_back(m.driver);
    }
  }
  return out;
}

int Usage() {
  std::cerr << kTool
            << ": usage: runnergen [-o DIR] [-p PATH] [-I DIR]... "
               "[-D NAME[=VALUE]]... TEST_FILE [DRIVER]...\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string outDir = ".";
  std::string testFile;
  std::string sourcePath;
  bool havePath = false;
  std::vector<std::string> drivers;
  std::vector<std::string> compilerArgs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-o" || arg == "-p" || arg == "-I" || arg == "-D") {
      if (i + 1 >= argc) return Usage();
      const std::string value = argv[++i];
      if (arg == "-o") {
        outDir = value;
      } else if (arg == "-p") {
        sourcePath = value;
        havePath = true;
      } else {
        compilerArgs.push_back(arg + value);
      }
    } else if (arg.rfind("-I", 0) == 0 || arg.rfind("-D", 0) == 0) {
      compilerArgs.push_back(arg);
    } else if (!arg.empty() && arg[0] != '-') {
      if (testFile.empty()) {
        testFile = arg;
      } else {
        drivers.push_back(arg);
      }
    } else {
      return Usage();
    }
  }
  if (testFile.empty()) return Usage();
  if (!havePath) sourcePath = testFile;
  for (const std::string& d : drivers) {
    if (!IsIdentifier(d)) {
      std::cerr << kTool << ": driver name '" << d << "' is not an identifier\n";
      return 1;
    }
  }

  // A C test file is read as C: the last -x and -std given win.
  const bool isC = std::filesystem::path(testFile).extension() == ".c";
  if (isC) compilerArgs.insert(compilerArgs.end(), {"-x", "c", "-std=c99"});
  ParsedSource parsed;
  if (!ParseSource(kTool, testFile, compilerArgs, &parsed)) return 1;
  Scan scan;
  scan.path = testFile;
  clang_visitChildren(clang_getTranslationUnitCursor(parsed.unit), Visit, &scan);
  const std::vector<MockHeader> included = IncludedMocks(parsed.unit);
  DisposeSource(&parsed);

  if (!scan.refusal.empty()) {
    std::cerr << kTool << ": " << scan.refusal << "\n";
    return 1;
  }
  if (scan.tests.empty()) {
    std::cerr << kTool << ": " << testFile
              << ": defines no test, that is no function void test_...(void)\n";
    return 1;
  }
  std::string refusal;
  drivers = MocksToVerify(drivers, included, &refusal);
  if (!refusal.empty()) {
    std::cerr << kTool << ": " << testFile << ": " << refusal << "\n";
    return 1;
  }
  RunnerInput in;
  in.testFile = testFile;
  in.sourcePath = sourcePath;
  in.tests = scan.tests;
  in.setUpAll = scan.setUpAll;
  in.tearDownAll = scan.tearDownAll;
  in.drivers = drivers;
  in.isC = isC;
  const std::string stem = std::filesystem::path(testFile).stem().string() + "_Runner";
  return WriteFiles(kTool, outDir,
                    {{stem + (isC ? ".c" : ".cpp"), TableRunner(in)},
                     {stem + ".cmake", CTestList(in)}})
             ? 0
             : 1;
}
