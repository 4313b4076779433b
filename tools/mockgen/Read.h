// Reading a driver header with libclang into the model: which functions
// to mock, the shape of every argument and result, and what refuses them.
#ifndef MOCKGEN_READ_H
#define MOCKGEN_READ_H

#include <clang-c/Index.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Model.h"

struct Scan {
  std::string path;
  std::vector<std::string> only;  // globs; empty takes every function
  std::vector<Function> functions;
  std::map<std::string, std::string> seen;  // name, type spelling
  bool readAsC = false;  // the header was parsed as C, which has no overloads
  std::set<std::string> unprototyped;  // names seen only as f() in C
  std::string refusal;  // first function that cannot be mocked, or empty
};

// True when name matches glob whole; * stands for any run of characters,
// ? for one.
bool GlobMatch(const std::string& glob, const std::string& name);

// Adds every function of the parsed header itself that scan's globs take,
// in header order, or sets scan's refusal at the first that cannot be
// mocked.
void ReadFunctions(CXTranslationUnit unit, Scan* scan);

// True when one of functions, read from the same header parsed as C++
// into unit, has C++ linkage there.
bool HasCxxLinkage(CXTranslationUnit unit, const std::vector<Function>& functions);

// True when one of functions, read from the same header parsed as C++
// into unit, is declared there with two types: a C header's f() and
// f(int), which C++ reads as overloads that clash under C linkage.
bool DeclaredAsOverloads(CXTranslationUnit unit, const std::vector<Function>& functions);

// Refuses the first function whose name the mock module defines or the
// framework and arena reserve, or that the installed libraries call from
// the C library.
void CheckNames(const std::string& module, Scan* scan);

// True for a function (or object) of the C library that the framework,
// the arena, the mocks or a board's start-up code use.
bool CalledByTheLibraries(const std::string& name);

#endif  // MOCKGEN_READ_H
