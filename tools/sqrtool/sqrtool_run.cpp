/*
 * Runs one sqrtool command. It parses the options, settles the server and credentials, and loads
 * the database through the fetch factory. It then either prints one family's blazon text or
 * searches. Results go to the output stream as a count followed by number, tab and name lines,
 * while load failures and the assistant's messages go to the error stream. The exit status is 2
 * for command-line problems and refusals, and 1 when the database cannot be loaded.
 */
#include "tools/sqrtool/sqrtool_run.h"

#include "common/cp1252.h"
#include "common/lang/lang_resources.h"
#include "common/net/server_settings.h"
#include "search/db/armorial_db_loader.h"
#include "search/engine/search.h"
#include "tools/sqrtool/sqrtool_options.h"

#include <iostream>

namespace sqrtool {
namespace {

std::string u8(const std::string& cp1252) {
    return common::Cp1252ToUtf8(cp1252);
}

std::string hostOf(const std::string& url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) {
        return {};
    }
    std::string rest = url.substr(scheme + 3);
    rest = rest.substr(0, rest.find('/'));
    if (const size_t at = rest.rfind('@'); at != std::string::npos) {
        rest = rest.substr(at + 1);
    }
    if (!rest.empty() && rest.front() == '[') {
        return rest.substr(0, rest.find(']') + 1);
    }
    return rest.substr(0, rest.find(':'));
}

} // namespace

bool CredentialsAllowed(const std::string& url) {
    if (url.rfind("https://", 0) == 0) {
        return true;
    }
    if (url.rfind("http://", 0) == 0) {
        const std::string host = hostOf(url);
        // A host counts as loopback only if it starts with "127." and has nothing but digits and
        // dots. A name that merely starts with "127." and contains letters is rejected.
        const bool loopbackAddress =
            host.rfind("127.", 0) == 0 && host.find_first_not_of("0123456789.") == std::string::npos;
        return host == "localhost" || loopbackAddress || host == "[::1]";
    }
    return false;
}

search::FetchFile NetworkFetch(const ServerChoice& server) {
    common::ServerSettings settings;
    // The server URL gets one trailing slash unless it is empty or already ends in one, so file
    // paths can be appended to it. The same URL serves as both the data and the site address.
    settings.donnees = server.url.empty() || server.url.back() == '/' ? server.url : server.url + "/";
    settings.site = settings.donnees;
    settings.utilisateur = server.user;
    settings.motdepasse = server.password;
    // Each database file's download stops at the file's bound.
    return common::DataServerFetch(std::make_shared<const common::ServerAccess>(settings),
                                   search::DatabasePathByteLimit);
}

int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
        const FetchFactory& factory) {
    std::string error;
    auto options = ParseOptions(args, error);
    if (!options) {
        err << "sqrtool : " << error << '\n' << Usage();
        return 2;
    }
    ServerChoice server{options->server.empty() ? common::BundledServerUrl() : options->server, options->user,
                        options->password};
    if (options->passwordFromStdin) {
        // Only the first line is read, and one trailing carriage return is dropped for input with
        // CRLF endings.
        std::getline(in, server.password);
        if (!server.password.empty() && server.password.back() == '\r') {
            server.password.pop_back();
        }
    }
    // This check runs after the password has been read, so a password from standard input is
    // refused just like one on the command line.
    if ((!server.user.empty() || !server.password.empty()) && !CredentialsAllowed(server.url)) {
        err << "sqrtool : identifiants refusés : ils ne partent qu'en https, ou en http vers la machine "
               "locale\n";
        return 2;
    }
    const search::ArmorialLoad load = search::LoadArmorialDb(factory(server));
    for (const search::LoadFailure& failure : load.failures) {
        err << "sqrtool : " << u8(search::LoadFailureText(failure)) << '\n';
    }
    // Every failed file is reported and the run stops, even if the other files loaded.
    if (!load.failures.empty()) {
        return 1;
    }
    const auto& db = load.db;
    if (db->familyCount() == 0) {
        err << "sqrtool : base d'armoriaux vide ou inaccessible sur " << server.url << '\n';
        return 1;
    }
    if (options->textOf) {
        // ParseOptions has already rejected negative numbers, so the cast to size_t cannot wrap.
        if (static_cast<size_t>(*options->textOf) >= db->familyCount()) {
            err << "sqrtool : pas de famille " << *options->textOf << '\n';
            return 2;
        }
        out << u8(db->FetchBlazonText(static_cast<search::FamilyNumber>(*options->textOf))) << '\n';
        return 0;
    }
    auto criteria = MakeCriteria(*options, *db, error);
    if (!criteria) {
        err << "sqrtool : " << error << '\n';
        return 2;
    }
    const search::AssistantOutcome outcome = search::ValidateAndSearch(*db, *criteria);
    const std::vector<search::SearchMessage> messages = search::AssistantMessages(outcome);
    // A refusal, whether by validation alone or by the search, prints no count at all, only the
    // messages, and exits with 2.
    const bool refused =
        outcome.refusedAlone || outcome.search.status == search::SearchOutcome::Status::Refused;
    if (!refused) {
        const auto& results = outcome.search.results;
        out << results.size() << '\n';
        for (const auto f : results) {
            out << f << '\t' << u8(std::string(db->names[f])) << '\n';
        }
    }
    const common::LangStrings french =
        common::LangBuildWhole(common::LoadLangTable(common::LangTableId::Search), 0);
    for (const search::SearchMessage& message : messages) {
        std::string text = u8(search::MessageText(message, french));
        // Carriage returns are stripped so that each message ends with a single newline on the
        // error stream.
        std::erase(text, '\r');
        err << text << '\n';
    }
    return refused ? 2 : 0;
}

} // namespace sqrtool
