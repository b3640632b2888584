/*
 * Stores named numbers as text, one line for each with the value first, and reads them back into a
 * map.
 */
#include "stress/Figures.h"

#include <fstream>
#include <sstream>

namespace drova::stress {

void writeFigures(const Figures& figures, const std::filesystem::path& file) {
    const std::string draft = file.native() + ".part";
    std::ofstream out(draft);
    for (const auto& [name, value] : figures) {
        out << value << ' ' << name << '\n';
    }
    out.close();
    // The draft lies in the same folder, so rename can swap it in as one step.
    std::filesystem::rename(draft, file);
}

Figures readFigures(const std::filesystem::path& file) {
    Figures figures;
    std::ifstream in(file);
    std::string name;
    // The name runs to the end of the line and may hold spaces: "3 levels won" gives 3 under
    // "levels won".
    for (std::int64_t value = 0; in >> value >> std::ws && std::getline(in, name);) {
        figures[name] = value;
    }
    return figures;
}

std::int64_t digestOf(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file).rdbuf();
    return static_cast<std::int64_t>(std::hash<std::string>{}(bytes.str()));
}

} // namespace drova::stress
