/*
 * Parses the kbtool command line and runs one of four commands: build reads a text source and
 * writes the tables, check runs the checker and prints its report, dump prints a table, and synth
 * writes a generated knowledge base. Results go to the out stream and problems to the err stream.
 * The return value is the exit status: 0 on success, 1 on a failed command or check, 2 on a usage
 * error.
 */
#include "Cli.h"

#include "Builder.h"
#include "Checker.h"
#include "Dump.h"
#include "SampleSource.h"
#include "SourceFile.h"
#include "Synth.h"

#include <charconv>
#include <chrono>
#include <exception>

namespace kbtool {

namespace {

constexpr const char* kUsage =
    "usage: kbtool build SOURCE_DIR OUT_DIR     build the tables from a text source\n"
    "       kbtool check DIR                    check the chains and references of built tables\n"
    "       kbtool dump TABLE [--index NTX]     print a table's records (in index order with --index)\n"
    "       kbtool synth --scale N OUT_DIR      build a generated knowledge base N times the sample's size\n";

// Prints the problem and the usage text, and returns 2, the status for a bad command line.
int usage(std::ostream& err, const std::string& problem)
{
    err << "kbtool: " << problem << '\n' << kUsage;
    return 2;
}

// Elapsed seconds as a fraction, measured on the monotonic steady clock.
double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// With problems, prints each one on its own line to err plus a count and returns 1; with none,
// prints the totals to out and returns 0.
int report(const CheckReport& check, const std::string& dir, std::ostream& out, std::ostream& err)
{
    for (const auto& problem : check.problems)
        err << problem << '\n';
    if (!check.ok()) {
        err << "kbtool: " << check.problems.size() << " problem(s) in " << dir << '\n';
        return 1;
    }
    out << dir << ": " << check.tables << " tables, " << check.records << " records, " << check.chains
        << " chains, " << check.links << " links checked; no problems\n";
    return 0;
}

} // namespace

// args holds the command and its operands, without the program name. Any std::exception a command
// throws is caught here and turned into status 1.
int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.empty())
        return usage(err, "no command given");
    const std::string& command = args[0];
    if (command == "--help" || command == "-h") {
        out << kUsage;
        return 0;
    }
    try {
        if (command == "build") {
            if (args.size() != 3)
                return usage(err, "build takes a source folder and an output folder");
            // The time printed covers both reading the source and writing the tables.
            const auto start = std::chrono::steady_clock::now();
            const KbData data = readSampleSource(args[1]);
            writeKnowledgeBase(data, args[2]);
            out << "kbtool: built " << args[2] << " from " << args[1] << " in " << secondsSince(start) << " s\n";
            return 0;
        }
        if (command == "check") {
            if (args.size() != 2)
                return usage(err, "check takes the folder of the tables");
            return report(checkKnowledgeBase(args[1]), args[1], out, err);
        }
        if (command == "dump") {
            // An empty index name means the records are printed in record order.
            if (args.size() == 2) {
                dumpTable(args[1], std::string(), out);
                return 0;
            }
            if (args.size() == 4 && args[2] == "--index") {
                dumpTable(args[1], args[3], out);
                return 0;
            }
            // The index option may also come before the table, as in dump --index NTX TABLE.
            if (args.size() == 4 && args[1] == "--index") {
                dumpTable(args[3], args[2], out);
                return 0;
            }
            return usage(err, "dump takes a table and, optionally, --index and an index file");
        }
        if (command == "synth") {
            int scale = 0;
            if (args.size() != 4 || args[1] != "--scale")
                return usage(err, "synth takes --scale N and an output folder");
            // from_chars must consume the whole argument, so "12x", "+5" and an empty string are
            // refused, as are values outside 1 to 1000.
            const auto [end, error] = std::from_chars(args[2].data(), args[2].data() + args[2].size(), scale);
            if (error != std::errc() || end != args[2].data() + args[2].size() || scale < 1 || scale > 1000)
                return usage(err, "the scale must be a whole number from 1 to 1000");
            const auto start = std::chrono::steady_clock::now();
            writeKnowledgeBase(synthesize(scale), args[3]);
            out << "kbtool: generated " << args[3] << " at scale " << scale << " in " << secondsSince(start) << " s\n";
            return 0;
        }
    } catch (const SourceError& e) {
        err << e.what() << "\nkbtool: nothing was written\n";
        return 1;
    } catch (const BuildError& e) {
        err << "kbtool: " << e.what() << "\nkbtool: nothing was written\n";
        return 1;
    } catch (const std::exception& e) {
        err << "kbtool: " << e.what() << '\n';
        return 1;
    }
    // Reached only when the command matched none of the four.
    return usage(err, "unknown command '" + command + "'");
}

} // namespace kbtool
