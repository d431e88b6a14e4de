#pragma once

#include "core/Failure.h"

#include <QString>
#include <array>
#include <vector>

// The request queue's cells: rows 0 to 1000, columns 1 to 11 (column 0 is
// never used). Row 0 is the track prepared as the next one.
class PlayQueueTable {
public:
    static constexpr int kRows = 1001;
    static constexpr int kColumns = 12;
    using Row = std::array<QString, kColumns>;

    PlayQueueTable() : m_rows(kRows) {}

    QString& cell(int row, int column) { return m_rows[checked(row, column)][column]; }
    const QString& cell(int row, int column) const { return m_rows[checked(row, column)][column]; }
    Row& row(int row) { return m_rows[checked(row, 1)]; }
    const Row& row(int row) const { return m_rows[checked(row, 1)]; }

    void clear() { m_rows.assign(kRows, Row{}); }

private:
    static std::size_t checked(int row, int column)
    {
        if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
            throw Failure(FailureKind::SubscriptOutOfRange,
                          QStringLiteral("Subscript out of range"));
        return static_cast<std::size_t>(row);
    }

    std::vector<Row> m_rows;
};
