#pragma once
// The program's name, version, release date, author and web addresses
// (Windows-1250).

namespace klatwomat {

inline constexpr char NazwaProgramu[] = "Klatwomat";
inline constexpr char WersjaProgramu[] = "1.4";
inline constexpr char DataWydania[] = "4 maja 2005";
inline constexpr char AutorProgramu[] = "Borsuk Zrz\xEA" "da";
inline constexpr char StronaProgramu[] = "https://klatwomat.pl";
inline constexpr char ForumProgramu[] = "https://klatwomat.pl/forum";

}  // namespace klatwomat
