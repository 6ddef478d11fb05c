#pragma once
// A tiny armorial source written for the tests, compiled with sqr-build's
// compiler and loaded through an in-memory server.

#include "search/db/armorial_db.h"
#include "search/db/armorial_db_loader.h"
#include "tools/sqr-build/database_compiler.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sqrfixture {

// File name → UTF-8 text of the fixture source.
std::vector<std::pair<std::string, std::string>> FixtureSourceFiles();

// The compiled server files of the fixture (Windows-1252).
sqrbuild::ServerFiles CompileFixture();
sqrbuild::ServerFiles Compile(const std::vector<std::pair<std::string, std::string>>& files);

// A fetch function over compiled files, under "integral/squaero/bases/".
search::FetchFile MemoryFetch(sqrbuild::ServerFiles files);

// The fixture database, loaded once and shared by the tests.
const search::ArmorialDb& FixtureDb();

// 250 families "Nom000" … "Nom249" with the fixture's armorials and words:
// odd families in armorial AA (no volumes), even ones in volume A of BB.
// Loaded once and shared by the tests of paging.
const search::ArmorialDb& PagingDb();

// Windows-1252 of a UTF-8 literal, and back.
std::string cp(const std::string& utf8);
std::string u8(const std::string& cp1252);

} // namespace sqrfixture
