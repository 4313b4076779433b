// runnergen: writes the runner <Test>_Runner.cpp of the test file
// <Test>.cpp, in the pattern of the hand-written runner.
//
//   runnergen [-o DIR] [-p PATH] [-I DIR]... [-D NAME[=VALUE]]... TEST_FILE [DRIVER]...
//
// Every function `void test_...(void)` defined in TEST_FILE is run, in file
// order, with the line of its name. PATH (TEST_FILE as given by default)
// is the text that every result line starts with. Each DRIVER names the
// mock module Mock<DRIVER> that the hooks reset, verify and release, in
// the order given.
#include <clang-c/Index.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Layout.h"
#include "Source.h"

namespace {

const char* const kTool = "runnergen";

struct Test {
  std::string name;
  unsigned line = 0;
};

struct Scan {
  std::string path;
  std::vector<Test> tests;
  std::string refusal;
};

CXChildVisitResult Visit(CXCursor cursor, CXCursor, CXClientData data) {
  Scan* scan = static_cast<Scan*>(data);
  if (!InMainFile(cursor)) {
    return CXChildVisit_Continue;
  }
  const CXCursorKind kind = clang_getCursorKind(cursor);
  // An extern "C" block; older libclang reports it as unexposed.
  if (kind == CXCursor_LinkageSpec || kind == CXCursor_UnexposedDecl) {
    return CXChildVisit_Recurse;
  }
  if (kind != CXCursor_FunctionDecl || !clang_isCursorDefinition(cursor)) {
    return CXChildVisit_Continue;
  }
  Test test;
  test.name = Text(clang_getCursorSpelling(cursor));
  test.line = LineOf(cursor);
  if (test.name.compare(0, 5, "test_") != 0) return CXChildVisit_Continue;

  // A test-named function that the runner cannot call is a mistake
  // better reported now than as a test that silently never runs.
  const CXType type = clang_getCursorType(cursor);
  const bool returnsVoid =
      clang_getCanonicalType(clang_getResultType(type)).kind == CXType_Void;
  std::string reason;
  if (!returnsVoid || clang_getNumArgTypes(type) != 0 ||
      clang_isFunctionTypeVariadic(type)) {
    reason = "a test must be void " + test.name + "(void)";
  } else if (clang_Cursor_getStorageClass(cursor) == CX_SC_Static) {
    reason = "a test must not be static, since the runner calls it";
  }
  if (!reason.empty()) {
    scan->refusal = scan->path + ":" + std::to_string(test.line) + ": '" +
                    test.name + "': " + reason;
    return CXChildVisit_Break;
  }
  scan->tests.push_back(test);
  return CXChildVisit_Continue;
}

std::string Runner(const std::string& sourcePath, const std::vector<Test>& tests,
                   const std::vector<std::string>& drivers) {
  std::string out = "#include <setjmp.h>\n#include <stddef.h>\n\n";
  for (const std::string& d : drivers) out += "#include \"Mock" + d + ".h\"\n";
  out += "#include \"cmock.h\"\n#include \"unity.h\"\n\n";
  for (const Test& t : tests) out += "void " + t.name + "(void);\n";
  out += "void resetTest(void);\n\n";

  out += "/* Resets the order globals and every mock module; empties the arena. */\n";
  out += "static void CMock_Init(void) {\n";
  out += "  GlobalExpectCount = 0;\n  GlobalVerifyOrder = 0;\n  GlobalOrderError = NULL;\n";
  for (const std::string& d : drivers) out += "  Mock" + d + "_Init();\n";
  out += "}\n\n";
  out += "/* Fails the test for the first expectation still pending. */\n";
  out += "static void CMock_Verify(void) {\n";
  for (const std::string& d : drivers) out += "  Mock" + d + "_Verify();\n";
  out += "}\n\n";
  out += "/* Releases the mock state, whatever the test left behind. */\n";
  out += "static void CMock_Destroy(void) {\n";
  for (const std::string& d : drivers) out += "  Mock" + d + "_Destroy();\n";
  out += "}\n\n";

  out +=
      "/* Checks what the running test expected so far, then restarts its mocks\n"
      "   and fixtures. */\n"
      "void resetTest(void) {\n"
      "  CMock_Verify();\n"
      "  CMock_Destroy();\n"
      "  tearDown();\n"
      "  CMock_Init();\n"
      "  setUp();\n"
      "}\n"
      "\n"
      "/* One test: the body and the verify step under the first protection\n"
      "   point, the mocks released whatever happened, tearDown under the\n"
      "   second unless the test is ignored. */\n"
      "static void RunTest(void (*func)(void), const char* name, int32_t line) {\n"
      "  Unity.TestName = name;\n"
      "  Unity.TestLine = line;\n"
      "  ++Unity.TestCount;\n"
      "  if (setjmp(Unity.AbortPoint) == 0) {\n"
      "    CMock_Init();\n"
      "    setUp();\n"
      "    func();\n"
      "    CMock_Verify();\n"
      "  }\n"
      "  CMock_Destroy();\n"
      "  if (setjmp(Unity.AbortPoint) == 0) {\n"
      "    if (Unity.TestIgnored == 0) tearDown();\n"
      "  }\n"
      "  UnityConcludeTest();\n"
      "}\n"
      "\n"
      "/* The exit status keeps only 8 bits: 256 failures must not read as 0. */\n"
      "static int ExitStatusOf(int failures) { return failures > 255 ? 255 : failures; }\n"
      "\n"
      "int main(void) {\n";
  out += "  Unity.SourceFile = \"" + CStringBody(sourcePath) + "\";\n";
  out += "  UnityBegin();\n";
  for (const Test& t : tests) {
    out += "  RunTest(" + t.name + ", \"" + t.name + "\", " + std::to_string(t.line) + ");\n";
  }
  out += "  return ExitStatusOf(UnityEnd());\n}\n";
  return out;
}

int Usage() {
  std::cerr << kTool
            << ": usage: runnergen [-o DIR] [-p PATH] [-I DIR]... [-D NAME[=VALUE]]... "
               "TEST_FILE [DRIVER]...\n";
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

  ParsedSource parsed;
  if (!ParseSource(kTool, testFile, compilerArgs, &parsed)) return 1;
  Scan scan;
  scan.path = testFile;
  clang_visitChildren(clang_getTranslationUnitCursor(parsed.unit), Visit, &scan);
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
  const std::string runner =
      std::filesystem::path(testFile).stem().string() + "_Runner.cpp";
  return WriteFiles(kTool, outDir, {{runner, Runner(sourcePath, scan.tests, drivers)}})
             ? 0
             : 1;
}
