#pragma once

#include <map>

#include "game/foundation/core/SceneSingleton.h"
#include "game/foundation/data/ForEachColumn.h"

namespace game {

// A table that the game cannot start with. The message names the table, the line and the column.
class TableError : public std::runtime_error {
public:
    TableError(std::string_view table, int line, std::string_view column, std::string_view problem);
};

// Reads "Datas/<record type>.csv": column names on the first line, a unique key in each row's first cell.
class DataManager : public SceneSingleton<DataManager> {
public:
    struct Row {
        std::string table;
        int line;
        std::string key;
        std::map<std::string, std::string, std::less<>> cells;

        void Read(std::string_view column, std::string& field) const;
        void Read(std::string_view column, int& field) const;
        void Read(std::string_view column, float& field) const;
    };

    // In the order of the file.
    static std::vector<Row> LoadData(std::string_view name);

    template <class T>
    void CreateData(std::vector<T>& list) const {
        for (const Row& row : LoadData(ClassName<T>())) list.push_back(Convert<T>(row));
    }

    template <class T>
    void CreateData(std::map<std::string, T>& dictionary) const {
        for (const Row& row : LoadData(ClassName<T>())) dictionary.emplace(row.key, Convert<T>(row));
    }

    // Nothing needs it after start-up, so it goes with its scene.
    void OnCreate() override {}

private:
    template <class T>
    static T Convert(const Row& row) {
        T record;
        ForEachColumn(record, [&](const char* column, auto& field) { row.Read(column, field); });
        return record;
    }
};

}  // namespace game
