#pragma once
// FullDisk: while one lives, SQLite opens every database through a file layer whose writes fail, on demand, as they
// do on a full disk (SQLITE_FULL). The code under test is unchanged: it meets the failure where the system would
// report it. Only one may live at a time.

namespace tests {

class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void SetFull(bool full);
};

}  // namespace tests
