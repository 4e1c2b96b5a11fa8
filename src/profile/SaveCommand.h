#pragma once
// `tumbleton save ...`: inspect and convert save files without starting the game.
//
//   tumbleton save show [--data-dir DIR] [--key-file FILE]
//       Shows the player profile as its stores hold it, then lists the entries of "game_data.xml",
//       the deciphered "game_secure_data.xml" and the settings store of the data folder. Reads only:
//       damaged files are reported, never moved or rewritten, and the folder is not locked.
//   tumbleton save encrypt [--key-file FILE] [FILE] [--out FILE]
//       Reads a JSON object (FILE, or standard input) and writes it enciphered as the game would.
//   tumbleton save decrypt [--key-file FILE] [FILE] [--out FILE]
//       Reads an enciphered save (FILE, or standard input) and writes its JSON text.
//
// Options follow the game's own rules (engine::OptionTable): --opt value or --opt=value. The pass phrase
// is the first line of --key-file, else TUMBLETON_SECURITY_KEY, else the configured one; --key K works
// too but warns, as it shows K to every user of the machine. --out is written atomically; without it the
// result goes to standard output. Exit codes: 0 done, 1 a file could not be read, deciphered or written,
// 2 usage.

#include <iosfwd>

namespace tumbleton {

// argv[0] is "save". Reads standard input from `in` and writes results to `out`, problems to `err`.
int RunSaveCommand(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace tumbleton
