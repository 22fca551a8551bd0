#include "geometry/formulaworker.h"

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace geometry {

class FormulaWorker::Job {
public:
    FormulaSpec spec;
    Vec a;
    Vec b;
    FreeParameters parameters;
    bool kappaTau = false; // a curve typed by its curvature and torsion, kappaTauSpec
    KappaTauSpec kappaTauSpec;
    std::atomic<bool> cancelled{false};

    std::mutex mutex;
    std::condition_variable done; // told when the job begins, and when it ends
    bool begun = false;           // under mutex
    std::chrono::steady_clock::time_point beganAt;
    bool finished = false; // under mutex
    Result result;         // under mutex until finished
};

namespace {

// The queue and its thread. Made once and never destroyed: the thread
// may still be waiting on it, or working, while the program ends.
struct Queue {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<FormulaWorker::Ticket> jobs;
    int pending = 0; // queued or being worked on
    bool started = false;
    std::function<void()> hook;
};

Queue& queue()
{
    static Queue* q = new Queue;
    return *q;
}

std::atomic<FormulaWorker*> theInstance{nullptr};

// Why formulas that ran out of the worker's time are refused.
QString tooLong()
{
    return QCoreApplication::translate("FormulaWorker", "takes more than %1 s to work out: write it more simply")
        .arg(FormulaWorker::kBudgetMs / 1000);
}

void work(FormulaWorker::Job& job)
{
    {
        std::lock_guard<std::mutex> lock(job.mutex);
        job.begun = true;
        job.beganAt = std::chrono::steady_clock::now();
        job.done.notify_all();
    }
    const auto deadline = job.beganAt + std::chrono::milliseconds(FormulaWorker::kBudgetMs);
    bool late = false;
    const auto stop = [&] {
        late = std::chrono::steady_clock::now() >= deadline;
        return late || job.cancelled.load();
    };
    FormulaWorker::Result result;
    if (job.kappaTau)
        result.kappaTau = KappaTauCurve::compile(job.kappaTauSpec, &result.fault, stop, job.parameters);
    else
        result.curve = FormulaCurve::compile(job.spec, job.a, job.b, &result.fault, stop, job.parameters);
    const bool refused = !result.curve && !result.kappaTau;
    if (refused && job.cancelled.load()) {
        result.fault.position = -1;
        result.fault.message = QCoreApplication::translate("FormulaWorker", "was given up on");
    } else if (refused && late) {
        result.fault.position = -1;
        result.fault.message = tooLong();
    }
    std::lock_guard<std::mutex> lock(job.mutex);
    job.result = std::move(result);
    job.finished = true;
    job.done.notify_all();
}

void run()
{
    Queue& q = queue();
    for (;;) {
        FormulaWorker::Ticket job;
        std::function<void()> hook;
        {
            std::unique_lock<std::mutex> lock(q.mutex);
            q.wake.wait(lock, [&q] { return !q.jobs.empty(); });
            job = q.jobs.front();
            q.jobs.pop_front();
            hook = q.hook;
        }
        if (hook)
            hook();
        work(*job);
        // Said on the thread the worker belongs to; busy() until then, so
        // that the program does not end under the call.
        if (FormulaWorker* worker = theInstance.load()) {
            QMetaObject::invokeMethod(
                worker, [worker, job] { Q_EMIT worker->finished(job); }, Qt::QueuedConnection);
        }
        {
            std::lock_guard<std::mutex> lock(q.mutex);
            --q.pending;
        }
    }
}

} // namespace

FormulaWorker* FormulaWorker::instance()
{
    if (theInstance.load() == nullptr)
        theInstance.store(new FormulaWorker);
    return theInstance.load();
}

FormulaWorker::Ticket FormulaWorker::start(const FormulaSpec& spec, const Vec& a, const Vec& b,
                                          const FreeParameters& parameters)
{
    auto job = std::make_shared<Job>();
    job->spec = spec;
    job->a = a;
    job->b = b;
    job->parameters = parameters;
    return queued(std::move(job));
}

FormulaWorker::Ticket FormulaWorker::startKappaTau(const KappaTauSpec& spec, const FreeParameters& parameters)
{
    auto job = std::make_shared<Job>();
    job->kappaTau = true;
    job->kappaTauSpec = spec;
    job->parameters = parameters;
    return queued(std::move(job));
}

FormulaWorker::Ticket FormulaWorker::queued(std::shared_ptr<Job> job)
{
    Queue& q = queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    if (!q.started) {
        std::thread(run).detach();
        q.started = true;
    }
    q.jobs.push_back(job);
    ++q.pending;
    q.wake.notify_one();
    return job;
}

void FormulaWorker::cancel(const Ticket& ticket)
{
    if (ticket)
        ticket->cancelled.store(true);
}

FormulaWorker::Result FormulaWorker::result(const Ticket& ticket)
{
    std::lock_guard<std::mutex> lock(ticket->mutex);
    return ticket->result;
}

std::shared_ptr<const FormulaCurve> FormulaWorker::compile(const FormulaSpec& spec, const Vec& a, const Vec& b,
                                                           FormulaFault* fault, const FreeParameters& parameters)
{
    const Result outcome = wait(start(spec, a, b, parameters), QStringLiteral("x(t), y(t), z(t)"));
    if (!outcome.curve && fault != nullptr)
        *fault = outcome.fault;
    return outcome.curve;
}

std::shared_ptr<const KappaTauCurve> FormulaWorker::compileKappaTau(const KappaTauSpec& spec, FormulaFault* fault,
                                                                    const FreeParameters& parameters)
{
    const Result outcome = wait(startKappaTau(spec, parameters), QStringLiteral("kappa(s), tau(s)"));
    if (!outcome.kappaTau && fault != nullptr)
        *fault = outcome.fault;
    return outcome.kappaTau;
}

FormulaWorker::Result FormulaWorker::wait(const Ticket& job, const QString& wholeField)
{
    auto refuse = [&job, &wholeField](const QString& why) {
        cancel(job);
        Result refused;
        refused.fault = {wholeField, -1, why};
        return refused;
    };
    using std::chrono::milliseconds;
    {
        std::unique_lock<std::mutex> lock(job->mutex);
        // A job given up on may still hold the worker for the rest of its
        // step; this one's own budget counts from when it begins.
        if (!job->done.wait_for(lock, milliseconds(kBudgetMs + 500), [&job] { return job->begun; }))
            return refuse(QCoreApplication::translate("FormulaWorker",
                                                      "waits for other formulas to be worked out: try again"));
        // The job keeps to the budget between its steps; a step that runs
        // on past it is not waited for much longer.
        if (!job->done.wait_until(lock, job->beganAt + milliseconds(kBudgetMs + 500), [&job] { return job->finished; }))
            return refuse(tooLong());
    }
    return result(job);
}

bool FormulaWorker::busy()
{
    Queue& q = queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    return q.pending > 0;
}

void FormulaWorker::setJobHook(std::function<void()> hook)
{
    Queue& q = queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    q.hook = std::move(hook);
}

} // namespace geometry
