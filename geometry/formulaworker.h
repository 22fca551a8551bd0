#pragma once

#include "geometry/formulacurve.h"
#include "geometry/kappataucurve.h"

#include <QObject>

#include <functional>
#include <memory>

namespace geometry {

// Own curves are worked out on a thread of their own, so that the window
// stays responsive while the formulas are read, differentiated and
// compiled, and a formula that takes too long can be given up on; so are
// curves typed by their curvature and torsion, read the same way and then
// integrated. The jobs run one after the other: the differentiator is not
// made for two threads at once, and nothing else in the program uses it.
class FormulaWorker : public QObject {
    Q_OBJECT

public:
    // How long the work on one curve's formulas may take before it is refused.
    static constexpr int kBudgetMs = 2000;

    struct Result {
        std::shared_ptr<const FormulaCurve> curve; // null when refused
        FormulaFault fault;
        // A kappa-tau job's curve (startKappaTau), null when refused; curve
        // is then null.
        std::shared_ptr<const KappaTauCurve> kappaTau;
    };
    class Job;
    using Ticket = std::shared_ptr<Job>;

    // The one worker, made on first use on the thread that will hear its
    // finished() signal, and kept to the end of the process.
    static FormulaWorker* instance();

    // Queues the formulas to be compiled with the control points at a and b
    // and the free parameters at theirs.
    Ticket start(const FormulaSpec& spec, const Vec& a, const Vec& b, const FreeParameters& parameters = {});
    // Queues a curve typed by its curvature and torsion to be compiled and
    // integrated (KappaTauCurve::compile), with the same budget.
    Ticket startKappaTau(const KappaTauSpec& spec, const FreeParameters& parameters = {});
    // Gives up on a job: it stops at its next step, and is refused.
    static void cancel(const Ticket& ticket);
    // What a job that is done came to.
    static Result result(const Ticket& ticket);

    // Compiles the formulas and waits for them, at most the budget: the curve, or
    // null with fault filled in.
    std::shared_ptr<const FormulaCurve> compile(const FormulaSpec& spec, const Vec& a, const Vec& b,
                                                FormulaFault* fault, const FreeParameters& parameters = {});
    // The same for a curve typed by its curvature and torsion.
    std::shared_ptr<const KappaTauCurve> compileKappaTau(const KappaTauSpec& spec, FormulaFault* fault,
                                                         const FreeParameters& parameters = {});

    // Whether a job is being worked on or waits. The work of one cannot be
    // broken off in every step, so a program that ends meanwhile does not
    // wait for it.
    static bool busy();

    // For tests: called on the worker's thread as each job begins, so that
    // a test can hold the work there. An empty function removes it.
    static void setJobHook(std::function<void()> hook);

Q_SIGNALS:
    // A job is done (compiled, refused or given up on).
    void finished(const geometry::FormulaWorker::Ticket& ticket);

private:
    FormulaWorker() = default;
    // Waits for a job as compile() does; a refusal of the waiting itself is
    // laid at wholeField.
    static Result wait(const Ticket& job, const QString& wholeField);
    static Ticket queued(std::shared_ptr<Job> job);
};

} // namespace geometry
