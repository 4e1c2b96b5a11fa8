#pragma once
// `tumbleton save ...`: inspect and convert save files without starting the game.
//
//   tumbleton save show [--data-dir DIR] [--key K]
//       Shows the player profile as its stores hold it, then lists the entries of "game_data.xml",
//       the deciphered "game_secure_data.xml" and the settings store of the data folder. Reads only:
//       damaged files are reported, never moved or rewritten.
//   tumbleton save encrypt [--key K] [FILE] [--out FILE]
//       Reads a JSON object (FILE, or standard input) and writes it enciphered as the game would.
//   tumbleton save decrypt [--key K] [FILE] [--out FILE]
//       Reads an enciphered save (FILE, or standard input) and writes its JSON text.
//
// --key defaults to the configured pass phrase. --out is written atomically; without it the result goes
// to standard output. Exit codes: 0 done, 1 a file could not be read, deciphered or written, 2 usage.

#include <iosfwd>

// argv[0] is "save". Reads standard input from `in` and writes results to `out`, problems to `err`.
int RunSaveCommand(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err);
