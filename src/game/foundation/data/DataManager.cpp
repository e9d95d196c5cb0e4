/*
 * Turns a CSV asset into rows of named text cells, which records then read column by column with
 * conversion. Structural faults are thrown while loading; a missing or malformed cell is thrown
 * only when its column is read. Each `TableError` carries the place in the table.
 */
#include "game/foundation/data/DataManager.h"

#include <set>

#include "engine/scene/Resources.h"
#include "game/foundation/core/Numbers.h"

namespace game {
namespace {

// A row may have fewer cells than the header: the absent ones are left out of `cells`. Commas
// always separate, as quotes have no special meaning.
DataManager::Row ReadRow(std::string_view table, int line, std::span<const std::string_view> header,
                         std::string_view text) {
    const auto cells = Split(text, ',');
    if (cells.size() > header.size())
        throw TableError(table, line, std::to_string(header.size() + 1), "more cells than the header has");
    DataManager::Row row{std::string(table), line, std::string(cells[0])};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!row.cells.emplace(header[i], cells[i]).second)
            throw TableError(table, line, header[i], "two columns have this name");
    }
    return row;
}

template <class T>
T Converted(const DataManager::Row& row, std::string_view column, std::optional<T> (*parse)(std::string_view),
            std::string_view kind) {
    std::string cell;
    // Read as text first, so a missing cell is reported as missing and not as a bad number. An
    // empty cell gets past this but fails in `parse`.
    row.Read(column, cell);
    const std::optional<T> value = parse(cell);
    if (!value) throw TableError(row.table, row.line, column, fmt::format("\"{}\" is not {}", cell, kind));
    return *value;
}

}  // namespace

TableError::TableError(std::string_view table, int line, std::string_view column, std::string_view problem)
    : std::runtime_error(fmt::format("Table {}, line {}, column {}: {}", table, line, column, problem)) {}

void DataManager::Row::Read(std::string_view column, std::string& field) const {
    const auto cell = cells.find(column);
    if (cell == cells.end()) throw TableError(table, line, column, "the cell is missing");
    field = cell->second;
}

void DataManager::Row::Read(std::string_view column, int& field) const {
    field = Converted(*this, column, ParseInt, "a whole number");
}

void DataManager::Row::Read(std::string_view column, float& field) const {
    field = Converted(*this, column, ParseFloat, "a number");
}

std::vector<DataManager::Row> DataManager::LoadData(std::string_view name) {
    std::optional<std::string> text = Resources::ReadAsset(fmt::format("Datas/{}.csv", name));
    if (!text) throw TableError(name, 1, "1", "the file cannot be read");
    // Files with CRLF line ends would otherwise keep a '\r' in the last cell of each line and in
    // the last column's name.
    std::erase(*text, '\r');
    // `lines` and `header` point into `text`, which must stay unchanged from here on; the rows
    // hold their own copies.
    const auto lines = Split(*text, '\n');
    const auto header = Split(lines[0], ',');

    std::vector<Row> rows;
    std::set<std::string> keys;
    for (int i = 1; i < std::ssize(lines); ++i) {
        if (lines[i].empty()) continue;
        rows.push_back(ReadRow(name, i + 1, header, lines[i]));
        if (!keys.insert(rows.back().key).second)
            throw TableError(name, i + 1, header[0], "two rows have this key");
    }
    return rows;
}

}  // namespace game
