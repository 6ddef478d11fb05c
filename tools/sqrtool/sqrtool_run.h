#pragma once
// sqrtool: runs a search from the command line and prints the result count,
// then one line "number<TAB>name" per family (UTF-8).

#include "search/db/fetch.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace sqrtool {

struct ServerChoice {
    std::string url; // base URL of the data server
    std::string user;
    std::string password;
};

// Builds the fetch function for a server; the default reaches it through
// the suite's URL reader with the credentials for the data server only.
using FetchFactory = std::function<search::FetchFile(const ServerChoice&)>;
search::FetchFile NetworkFetch(const ServerChoice& server);

// Exit status: 0 done, 1 the database could not be loaded, 2 a bad command
// line or a refusal (entries 144 and 166).
int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
        const FetchFactory& factory = NetworkFetch);

// Whether credentials may be sent to this URL: https, or http to the local
// machine only (anything else would carry the password in clear).
bool CredentialsAllowed(const std::string& url);

} // namespace sqrtool
