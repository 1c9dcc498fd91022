#pragma once
// `gameserver operator ...`: operator accounts from the command line.
//   gameserver operator add NAME --role admin|viewer --db URL
//   gameserver operator list --db URL
//   gameserver operator remove NAME --db URL
// The password of `add` is read from the terminal without echo (asked twice), or as the first line
// of standard input when that is no terminal; never from the command line, where every user of
// the machine could read it.
#include <iosfwd>
#include <string>
#include <vector>

class OperatorTool {
  public:
    // Returns the process exit code: 0 done, 1 refused or failed, 2 bad usage.
    static int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err);
    static const char* usage();
};
