#pragma once
// Idle connections held open against a server on 127.0.0.1 while the bench measures its busy
// clients. A child process of the bench holds them (so the bench's own descriptors stay far below
// the open-file limit), spread over source addresses 127.0.1.x, as clients from many addresses
// would be, each address under the server's per-address cap.
#include <sys/types.h>

class IdleConnections {
  public:
    // Starts the holder and waits until its connections are open. Throws std::runtime_error when
    // the holder cannot start or open them.
    IdleConnections(int port, int count, int perAddress);
    ~IdleConnections();  // closes them all (ends the holder)
    IdleConnections(const IdleConnections&) = delete;
    IdleConnections& operator=(const IdleConnections&) = delete;

    int held() const { return held_; }

    // The holder's side (bench_server --hold-idle PORT COUNT PER_ADDRESS): opens the connections,
    // writes "held N" on standard output and keeps them until standard input closes.
    static int holdMain(int port, int count, int perAddress);

  private:
    void release();

    pid_t child_ = -1;
    int toChild_ = -1;
    int held_ = 0;
};
