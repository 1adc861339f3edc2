#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {

// The device's game service: the signed-in player and the progress of their achievements as the
// platform keeps them. The game reaches it through Get(); the local stand-in is used unless another
// was provided. Answers come back through the callbacks, on the main thread, before the call returns.
class GameService {
public:
    using Answer = std::function<void(bool)>;

    virtual ~GameService() = default;

    virtual void Authenticate(Answer answer) = 0;
    virtual bool IsAuthenticated() const = 0;
    // Progress of one achievement by the service's identifier, 0 to 100.
    virtual void ReportProgress(const std::string& achievementId, double percent, Answer answer) = 0;

    static GameService& Get();
    static void Provide(std::unique_ptr<GameService> service);
};

// Stand-in for the platform's service: the local user is always signed in, and each achievement's
// best progress is kept in "GameService/achievements.json" under the persistent data path. An empty
// identifier is refused.
class LocalGameService final : public GameService {
public:
    static inline const std::string fileName = "GameService/achievements.json";
    static std::string FilePath();

    void Authenticate(Answer answer) override;
    bool IsAuthenticated() const override { return authenticated; }
    void ReportProgress(const std::string& achievementId, double percent, Answer answer) override;
    // What the file holds for the identifier; -1 when nothing.
    static double StoredProgress(const std::string& achievementId);

private:
    bool authenticated = false;
};

}  // namespace Engine
